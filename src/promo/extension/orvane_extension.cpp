#include "promo/extension/orvane_extension.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "display/runtime.h"
#include "platform/native_services.h"
#include "promo/answer_fields.h"
#include "promo/extension/package_manager_event.h"

namespace ladle {
namespace {

constexpr std::string_view kErrorCode = "extension:error";

struct Instance {
  std::shared_ptr<OrvaneExtension> made;
};

Instance& instance() { return runtime().service<Instance>(); }

std::string orFallback(const std::optional<std::string>& answer, std::string_view fallback) {
  return answer ? *answer : std::string(fallback);
}

}  // namespace

OrvaneExtension& OrvaneExtension::service() {
  Instance& kept = instance();
  if (kept.made) return *kept.made;
  std::shared_ptr<DevicePlugin> plugin = platform().native().devicePlugin;
  if (!plugin) throw std::runtime_error(std::string(ERROR_CREATION));
  auto made = std::make_shared<OrvaneExtension>(Token{}, plugin);
  // The status listener holds the instance weakly: a disposed instance hears nothing more.
  const std::weak_ptr<OrvaneExtension> weak = made;
  const bool opened =
      plugin->open(EXT_CONTEXT_ID, made->hooks_.guard([weak](const std::string& code, const std::string& level) {
        if (const auto alive = weak.lock()) alive->onStatus(code, level);
      }));
  if (!opened) throw std::runtime_error(std::string(ERROR_CREATION));
  kept.made = std::move(made);
  return *kept.made;
}

void OrvaneExtension::init(std::string_view) { service(); }

bool OrvaneExtension::isSupported() { return service().plugin_->call("isSupported") == "true"; }

OrvaneExtension::OrvaneExtension(Token, std::shared_ptr<DevicePlugin> plugin) : plugin_(std::move(plugin)) {}

OrvaneExtension::~OrvaneExtension() = default;

std::string OrvaneExtension::nativeVersion() const { return orFallback(plugin_->call("version"), VERSION_DEFAULT); }

std::string OrvaneExtension::implementation() const {
  return orFallback(plugin_->call("implementation"), IMPLEMENTATION_DEFAULT);
}

std::string OrvaneExtension::uniqueId(std::string_view type) const {
  const std::optional<std::string> id = plugin_->call("deviceUniqueId", type);
  if (!id) throw std::runtime_error("the device gives no unique id");
  return *id;
}

void OrvaneExtension::listenForRemovals() {
  (void)plugin_->call("addEventListener", PackageManagerEvent::PACKAGE_REMOVED);
}

void OrvaneExtension::dispose() {
  Instance& kept = instance();
  if (!kept.made) return;
  kept.made->hooks_.clear();
  kept.made->plugin_->close();
  kept.made.reset();
}

void OrvaneExtension::onStatus(const std::string& code, const std::string& level) {
  if (code == kErrorCode) {
    PluginErrorEvent event(level);
    return dispatchEvent(event);
  }
  if (code != PackageManagerEvent::PACKAGE_REMOVED) return;
  // A message the native side garbled is passed over.
  const nlohmann::json message = parseAnswer(level);
  PackageManagerEvent event(PackageManagerEvent::PACKAGE_REMOVED, textField(message, "packageName"));
  dispatchEvent(event);
}

}  // namespace ladle
