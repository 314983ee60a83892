#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "scenes/flow/gestures/device_rotation.h"

namespace ladle {
namespace {

/// A reading of a device turned by `turned` degrees and tipped back by `inclination` degrees from lying flat.
Reading held(double turned, double inclination) {
  const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180; };
  const double upright = std::sin(radians(inclination));
  return {std::sin(radians(turned)) * upright, std::cos(radians(turned)) * upright, std::cos(radians(inclination))};
}

struct Held {
  double turned, inclination;
  int rotation;
};

// The tilt gestures fire once the rotation, in whole degrees with halves rounded up, reaches their angle; a device
// lying nearly flat has no rotation to speak of.
TEST(DeviceRotation, RoundsToWholeDegreesAndCountsANearlyFlatDeviceAsNotTurned) {
  for (const Held& reading : {
           Held{19.6, 90, 20},
           {19.4, 90, 19},
           {-19.6, 90, -20},
           {-20.4, 90, -20},
           {-19.4, 90, -19},
           {40, 25, 40},
           {40, 24, 0},
           {40, 155, 40},
           {40, 156, 0},
       }) {
    EXPECT_EQ(rotationOf(held(reading.turned, reading.inclination)), reading.rotation)
        << reading.turned << " degrees turned, " << reading.inclination << " tipped";
  }
  EXPECT_EQ(rotationOf({0, 0, 0}), 0) << "a reading of nothing";
}

}  // namespace
}  // namespace ladle
