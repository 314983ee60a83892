#pragma once

#include <string>
#include <string_view>

namespace ladle {

struct DeviceInfo {
  std::string language;  ///< as "en", "pt-BR" or "zh-TW"
  std::string manufacturer;
  std::string operatingSystem;
  std::string runtimeVersion;
  std::string applicationId;
  std::string applicationVersion;
  int screenWidth = 0;  ///< pixels
  int screenHeight = 0;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceInfo& info() const = 0;
  /// Hands a web or store address to the system. False, with nothing done, for any other kind of address.
  virtual bool openAddress(std::string_view address) = 0;
  /// Ends the application once the current event is over.
  virtual void exit() = 0;
};

}  // namespace ladle
