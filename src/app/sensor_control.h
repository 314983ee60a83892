#pragma once

#include <functional>

#include "display/clip.h"
#include "platform/virtual_sensor.h"

namespace ladle {

/// Picture buttons that tilt, shake and pinch with the pointer alone. Each is there only while the game waits for a
/// movement that the machine cannot sense.
class SensorControl : public Clip {
 public:
  SensorControl(VirtualSensor& sensor, std::function<bool(Movement)> hasRealSensor);

 private:
  void arrange();
  void letGo();

  VirtualSensor& sensor_;
  std::function<bool(Movement)> hasRealSensor_;
  std::optional<VirtualSensor::Control> held_;
};

}  // namespace ladle
