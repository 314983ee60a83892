#include "platform/virtual_sensor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ladle {
namespace {

constexpr double kFullTilt = 58;  // degrees: 0.85 g
// Degrees a frame: slow enough for several readings between 0.3 and 0.7 g, quick enough to balance the oven.
constexpr double kTipSpeed = 6;
constexpr double kReturnSpeed = 9;

constexpr int kShortestShake = 10;  // frames, so that a mere tap shakes too
// Recipes know a shake by a low y, the ice-cream maker by two high axes.
constexpr std::array<Reading, 3> kShake{{{0.9, 0.1, 0.9}, {0.8, -0.3, 0.8}, {-0.9, 0.1, -0.4}}};

}  // namespace

void VirtualSensor::hold(Control control, Source source, bool held) {
  if (!held) {
    held_.erase({control, source});
  } else if (held_.insert({control, source}).second && control == Control::Shake) {
    shakeFramesLeft_ = kShortestShake;
  }
}

bool VirtualSensor::isHeld(Control control) const {
  return held_.contains({control, Source::Keyboard}) || held_.contains({control, Source::Pointer});
}

Reading VirtualSensor::step() {
  const double way = kFullTilt * (isHeld(Control::TiltLeft) - isHeld(Control::TiltRight)) - degrees_;
  const double speed = way * degrees_ < 0 ? kReturnSpeed : kTipSpeed;
  degrees_ += std::clamp(way, -speed, speed);

  if (shakeFramesLeft_ > 0 || isHeld(Control::Shake)) {
    shakeFramesLeft_ = std::max(shakeFramesLeft_ - 1, 0);
    return kShake[shakeFrame_++ % kShake.size()];
  }
  const double radians = degrees_ * std::numbers::pi / 180;
  return {std::sin(radians), std::cos(radians), 0};
}

}  // namespace ladle
