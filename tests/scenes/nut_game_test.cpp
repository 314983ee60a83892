#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kNutStep = 6;        ///< the host's frame of the spread cake's nut game
constexpr int kPlaying = 40;       ///< the game's frame
constexpr int kRunsOut = 45 * 30;  ///< frames: the countdown lasts at least 39 seconds

class NutGame : public PlayingGame {
 protected:
  void SetUp() override {
    chooseDish(6);
    player.playUntil([] { return hostFrame() == kNutStep && sceneFrame() == kPlaying; });
  }
  static bool sees(const char* child) { return Player::sees(std::string("main.stepMC.mc.") + child); }
  static bool winShown() { return Player::sees("main.win"); }
};

TEST_F(NutGame, OutOfTimeNoNutInTheAirCanWinAndResetAndSkipLeadOn) {
  // The child does nothing: nuts fall, and the time runs out.
  player.waitUntil([] { return sees("reset_but"); }, kRunsOut);
  EXPECT_TRUE(sees("skip_but"));
  EXPECT_FALSE(sees("nut"));
  player.wait(90);
  EXPECT_FALSE(winShown());

  player.tap("main.stepMC.mc.reset_but");
  EXPECT_FALSE(sees("reset_but"));
  EXPECT_TRUE(sees("skip_but"));
  EXPECT_EQ(Player::find("main.stepMC.mc.progress")->currentFrame(), kPlaying);

  player.tap("main.stepMC.mc.skip_but");
  EXPECT_TRUE(winShown());
  EXPECT_FALSE(sees("skip_but"));
  EXPECT_FALSE(sees("nut"));
}

TEST_F(NutGame, TheHandHidesWhileTheFingerIsDownAndComesBackWhereverItLifts) {
  const Point lawn{640, 500};
  for (const Point lifted : {Point{900, 520}, Point{640, 120}}) {
    runner.press(lawn.x, lawn.y);
    runner.tick();
    EXPECT_FALSE(sees("tip"));
    runner.move(lifted.x, lifted.y);
    runner.release(lifted.x, lifted.y);
    runner.tick();
    EXPECT_TRUE(sees("tip")) << "lifted at " << lifted.x << ", " << lifted.y;
  }
}

}  // namespace
}  // namespace ladle
