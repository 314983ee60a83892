/*
 * Gives access to the key-value store that the device's app group shares, where the platform has
 * one. The single object lives in a runtime service, and its creation sets the store up. Each key
 * method fetches the store anew and, without one, reports nothing found or false.
 */
#include "privacy/app_group.h"

#include <memory>

#include "display/runtime.h"
#include "platform/device.h"
#include "platform/native_services.h"
#include "platform/settings.h"

namespace ladle {
namespace {

struct MadeGroup {
  std::unique_ptr<AppGroup> group;
};

AppGroupStore* groupStore() { return platform().native().appGroup.get(); }

}  // namespace

AppGroup& AppGroup::init() {
  auto& slot = runtime().service<MadeGroup>().group;
  if (!slot) slot = std::make_unique<AppGroup>(Token{});
  return *slot;
}

AppGroup& AppGroup::instance() {
  if (AppGroup* group = existing()) return *group;
  throw std::logic_error("Call init method first");
}

AppGroup* AppGroup::existing() { return runtime().service<MadeGroup>().group.get(); }

AppGroup::AppGroup(Token) {
  AppGroupStore* store = groupStore();
  if (!store) return;
  // `enable_` is set only when the store calls back, so it may still be unset once the constructor
  // returns.
  store->setUp(platform().settings().appGroupKey, GROUP_IDENTIFIER, ready_.guard([this] {
    const std::string& maker = platform().device().info().manufacturer;
    // The search is case-sensitive and finds the word anywhere in the name: "Macintosh" passes,
    // "macOS" does not.
    enable_ = maker.find("Mac") != std::string::npos || maker.find("iOS") != std::string::npos;
  }));
}

std::optional<std::string> AppGroup::getKeyValue(std::string_view key) const {
  AppGroupStore* store = groupStore();
  return store ? store->get(key) : std::nullopt;
}

bool AppGroup::setKeyValue(std::string_view key, std::string_view value) {
  AppGroupStore* store = groupStore();
  return store && store->set(key, value);
}

bool AppGroup::RemoveKeyValue(std::string_view key) {
  AppGroupStore* store = groupStore();
  return store && store->remove(key);
}

bool AppGroup::RemoveAll() {
  AppGroupStore* store = groupStore();
  return store && store->removeAll();
}

}  // namespace ladle
