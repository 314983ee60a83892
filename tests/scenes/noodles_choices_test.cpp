#include <string>

#include "shell/choices.h"
#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kNoodles = 1;
constexpr int kBottleChoice = 106;  ///< the dough scene's frame where the bottles wait
constexpr int kBottlesLand = 20;
constexpr int kThirdPour = 112;
constexpr int kRub = 130;
constexpr int kShapesStep = 4;  ///< the host's frame of the pasta shapes
constexpr int kShapeChoice = 26;
constexpr int kLevelFrames = 30;

class NoodlesChoices : public PlayingGame {
 protected:
  /// Plays dish 1 up to the bottles and picks one.
  void pickBottle(int bottle) {
    chooseDish(kNoodles);
    player.playUntil([] { return sceneFrame() == kBottleChoice; });
    player.wait(kBottlesLand);
    player.tap("main.stepMC.mc.y" + std::to_string(bottle));
  }
};

struct Bottle {
  int number;
  int waitsOn;  ///< with the device level
};

class BottleChoice : public NoodlesChoices, public testing::WithParamInterface<Bottle> {};

TEST_P(BottleChoice, ColoursTheDoughAndOnlyTheWaterLeavesOutTheThirdPour) {
  pickBottle(GetParam().number);
  player.wait(kLevelFrames);
  EXPECT_EQ(choices().pingID, GetParam().number);
  EXPECT_EQ(sceneFrame(), GetParam().waitsOn);
}

INSTANTIATE_TEST_SUITE_P(Bottles, BottleChoice,
                         testing::Values(Bottle{2, kThirdPour}, Bottle{3, kThirdPour}, Bottle{4, kRub}));

TEST_F(NoodlesChoices, TheShapeTappedBecomesThePastaShape) {
  pickBottle(4);
  player.playUntil([] { return hostFrame() == kShapesStep && sceneFrame() == kShapeChoice; });
  player.wait(kBottlesLand);
  player.tap("main.stepMC.mc.a2");
  player.wait(kBottlesLand);
  EXPECT_EQ(choices().pastaID, 2);
  EXPECT_GT(sceneFrame(), kShapeChoice);
}

}  // namespace
}  // namespace ladle
