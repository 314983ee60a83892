#include "promo/device_record.h"

#include <nlohmann/json.hpp>

#include "display/runtime.h"
#include "platform/stores.h"

namespace ladle {
namespace {

Store& store() { return platform().stores().open(DeviceRecord::STORE); }

}  // namespace

void DeviceRecord::save(std::string_view name, std::string_view value) {
  store().set(name, value);
  store().save();
}

std::optional<std::string> DeviceRecord::load(std::string_view name) {
  const nlohmann::json& value = store().get(name);
  if (value.is_null()) return std::nullopt;
  return value.is_string() ? value.get<std::string>() : value.dump();
}

void DeviceRecord::clear() {
  Store& kept = store();
  kept.erase(UDID);
  kept.save();
}

}  // namespace ladle
