/*
 * Drives VirtualSensor with held controls and checks the acceleration readings it makes up in
 * their place. Time passes only through step, which gives one reading per call, so the tests count
 * frames instead of waiting. A tilt must ramp up, hold and return, a shake must run its course
 * even if let go at once, and a pinch is handed out once. At rest the reading is exactly (0, 1,
 * 0).
 */
#include "platform/virtual_sensor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ladle {
namespace {

using Control = VirtualSensor::Control;
using Source = VirtualSensor::Source;

// Each reading moves the sensor on by one frame, so the order and number of calls matter to what
// follows.
std::vector<Reading> readings(VirtualSensor& sensor, int frames) {
  std::vector<Reading> taken(static_cast<std::size_t>(frames));
  std::ranges::generate(taken, [&] { return sensor.step(); });
  return taken;
}

// Uses the size of x without its sign, so the same bounds serve tilts to the left and to the
// right.
long between(const std::vector<Reading>& taken, double low, double high) {
  return std::ranges::count_if(taken, [&](const Reading& r) { return std::abs(r.x) >= low && std::abs(r.x) <= high; });
}

TEST(VirtualSensor, ATiltRampsThroughTheMiddleToItsFullAndBack) {
  for (const auto& [control, sign] : {std::pair{Control::TiltLeft, 1.0}, {Control::TiltRight, -1.0}}) {
    VirtualSensor sensor;
    EXPECT_EQ(sensor.step(), (Reading{0, 1, 0})) << "at rest";
    sensor.hold(control, Source::Keyboard, true);
    const auto tipping = readings(sensor, 20);
    // The game must see values between rest and full tilt; a jump straight to 0.85 would leave
    // none in this band.
    EXPECT_GE(between(tipping, 0.3, 0.7), 3) << "several readings on the way";
    EXPECT_NEAR(tipping.back().x, 0.85 * sign, 0.02);
    // The vector turns but keeps its length: with x at 0.85, y must be about 0.53.
    EXPECT_NEAR(std::hypot(tipping.back().x, tipping.back().y), 1, 1e-9) << "one g";

    // The second source takes hold before the first lets go. Each is tracked apart, so releasing
    // the keyboard must not end the tilt.
    sensor.hold(control, Source::Pointer, true);
    sensor.hold(control, Source::Keyboard, false);
    EXPECT_NEAR(sensor.step().x, 0.85 * sign, 0.02) << "still held from the picture control";
    sensor.hold(control, Source::Pointer, false);
    const auto returning = readings(sensor, 20);
    EXPECT_GE(between(returning, 0.3, 0.7), 2);
    EXPECT_EQ(returning.back(), (Reading{0, 1, 0}));
  }
}

TEST(VirtualSensor, EvenAMomentaryShakeGivesBothKindsOfShakeReading) {
  VirtualSensor sensor;
  sensor.hold(Control::Shake, Source::Keyboard, true);
  // Pressed and released before any step, so the shake must be remembered at the press and played
  // out afterwards.
  sensor.hold(Control::Shake, Source::Keyboard, false);
  const auto shaking = readings(sensor, 12);
  EXPECT_TRUE(std::ranges::any_of(shaking, [](const Reading& r) { return r.y < 0.2; }));
  EXPECT_TRUE(std::ranges::any_of(shaking, [](const Reading& r) {
    // Adds up three comparisons, each worth 0 or 1, so at least two axes must pass 0.7 in the same
    // reading.
    return (std::abs(r.x) > 0.7) + (std::abs(r.y) > 0.7) + (std::abs(r.z) > 0.7) >= 2;
  }));
  EXPECT_EQ(shaking.back(), (Reading{0, 1, 0})) << "and it comes to rest";

  sensor.pinch(1.1);
  EXPECT_EQ(sensor.takePinch(), 1.1);
  EXPECT_FALSE(sensor.takePinch()) << "a wheel notch is one pinch";
}

}  // namespace
}  // namespace ladle
