#include <cmath>
#include <numbers>

#include "scenes/layered_pasta.h"
#include "steps/main_steps.h"

namespace ladle {
namespace {

constexpr int kOilTipped = 2;  ///< the frame where the oil waits for the tablet to turn left
constexpr int kWatchFrames = 10;

/// The tablet upright and turned by this many degrees, positive to the left.
Reading turned(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {std::sin(radians), std::cos(radians), 0};
}

class SauceTilts : public LayeredPasta {
 protected:
  void hold(Reading reading) {
    runner.accel(reading);
    for (int i = 0; i < kWatchFrames; ++i) runner.tick();
  }
};

// The oil goes in at a turn of twenty degrees to the left, counted in whole degrees; a turn the other way, a tablet
// lying nearly flat however it leans, and a reading of nothing at all leave it waiting.
TEST_F(SauceTilts, TheOilWaitsForATurnOfTwentyDegreesToTheLeft) {
  enterStep(steps::kCooking4, {.pasta = 1});
  player.playUntil([] { return sceneFrame() == kOilTipped; });
  for (const Reading still : {turned(19.4), turned(-60), Reading{0.3, 0, 0.95}, Reading{0, 0, 0}}) {
    hold(still);
    EXPECT_EQ(sceneFrame(), kOilTipped) << still.x << " " << still.y << " " << still.z;
  }
  hold(turned(19.6));
  EXPECT_GT(sceneFrame(), kOilTipped);
}

}  // namespace
}  // namespace ladle
