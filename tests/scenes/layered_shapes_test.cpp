#include <string>

#include "scenes/layered_pasta.h"
#include "shell/choices.h"
#include "steps/main_steps.h"

namespace ladle {
namespace {

constexpr int kShapeChoice = 20;  ///< the scene's frame where the two shape cards wait
constexpr int kCardsLand = 20;
constexpr int kLastFrame = 90;

class LayeredShapes : public LayeredPasta, public testing::WithParamInterface<int> {};

// The sheet is cut, and for quills each piece curls, on its own time after the scene's last frame: Next waits for it,
// so that the child never goes on with the pasta half made.
TEST_P(LayeredShapes, NextComesOnlyOnceThePastaIsCut) {
  const int shape = GetParam();
  enterStep(steps::kCooking2, {.pasta = shape});
  player.playUntil([] { return sceneFrame() == kShapeChoice; });
  player.wait(kCardsLand);
  player.tap("main.stepMC.mc.a" + std::to_string(shape));

  player.playUntil([] { return sceneFrame() == kLastFrame; });
  player.waitUntil([] { return Player::sees("main.nextBtn"); });
  EXPECT_EQ(choices().pastaID, shape);
  EXPECT_TRUE(Player::find("main.stepMC.mc.sheet")->onLastFrame());
}

INSTANTIATE_TEST_SUITE_P(SheetsAndQuills, LayeredShapes, testing::Values(1, 2));

}  // namespace
}  // namespace ladle
