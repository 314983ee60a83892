#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ladle {

/// The device's record in the local store "Orvane_data": the last tracking id kept under the storage right, which
/// tells a first start on this device from a later one.
class DeviceRecord {
 public:
  static constexpr std::string_view STORE = "Orvane_data";
  static constexpr std::string_view UDID = "UDID";

  /// Sets the entry and writes the store to disk; a failed write is ignored.
  static void save(std::string_view name, std::string_view value);
  /// Nothing when the store has no such entry.
  static std::optional<std::string> load(std::string_view name);
  static void clear();
};

}  // namespace ladle
