#pragma once

#include <vector>

#include "platform/address.h"
#include "platform/device.h"

namespace ladle {

/// Notes what the game asks of the system and does none of it.
class RecordedDevice final : public Device {
 public:
  explicit RecordedDevice(DeviceInfo info) : description(std::move(info)) {}

  const DeviceInfo& info() const override { return description; }
  bool openAddress(std::string_view address) override {
    if (!isOpenableAddress(address)) return false;
    opened.emplace_back(address);
    return true;
  }
  void exit() override { exitRequested = true; }

  DeviceInfo description;  ///< change it before the game starts to stand for another kind of device
  std::vector<std::string> opened;
  bool exitRequested = false;
};

}  // namespace ladle
