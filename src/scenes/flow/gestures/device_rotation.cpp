/*
 * Uses the angle from the z axis to rule out a device lying flat, face up or down, then takes the
 * turn from x and y alone.
 */
#include "scenes/flow/gestures/device_rotation.h"

#include <cmath>
#include <numbers>

namespace ladle {
namespace {

constexpr int kFlatWithin = 25;  // degrees

int wholeDegrees(double radians) { return static_cast<int>(std::floor(radians * 180 / std::numbers::pi + 0.5)); }

}  // namespace

int rotationOf(const Reading& reading) {
  const double length = std::hypot(reading.x, reading.y, reading.z);
  // Zero, infinite and NaN lengths end here, before the division.
  if (!std::isnormal(length)) return 0;
  const int inclination = wholeDegrees(std::acos(reading.z / length));
  if (inclination < kFlatWithin || inclination > 180 - kFlatWithin) return 0;
  return wholeDegrees(std::atan2(reading.x, reading.y));
}

}  // namespace ladle
