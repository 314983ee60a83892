#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "contact_sheet.h"
#include "display/runtime.h"
#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kNutStep = 6;            ///< the host's frame of the spread cake's nut game
constexpr int kPlaying = 40;           ///< the game's frame
constexpr int kRunsOut = 45 * 30;      ///< frames: the countdown lasts at least 39 seconds
constexpr int kHandFades = 10;         ///< frames in which the hand on the bowl fades as the game is won
constexpr Point kFirstInBowl{0, -22};  ///< where the first nut caught lies: in the middle of the bowl
constexpr int kDropsIn = 8;            ///< frames in which a caught nut falls on into its place

class NutGame : public PlayingGame {
 protected:
  void SetUp() override {
    chooseDish(6);
    player.playUntil([] { return hostFrame() == kNutStep && sceneFrame() == kPlaying; });
  }
  static bool sees(const char* child) { return Player::sees(std::string("main.stepMC.mc.") + child); }
  static bool winShown() { return Player::sees("main.win"); }
  static int frameOf(const char* child) { return Player::find(std::string("main.stepMC.mc.") + child)->currentFrame(); }

  /// Keeps a picture of the screen for a contact sheet, written where LADLE_SHEETS names a folder.
  void keep(const std::string& caption) {
    if (std::getenv("LADLE_SHEETS")) sheet_.add(runtime().snapshot(stage(), kStageArea, 0.25), caption);
  }
  void TearDown() override {
    if (const char* folder = std::getenv("LADLE_SHEETS"); folder && sheet_.size() > 0)
      sheet_.save(std::filesystem::path(folder) / "nut_game.png", 4);
  }

 private:
  ContactSheet sheet_;
};

TEST_F(NutGame, ANutLeftAloneLandsOnTheGrassAndOneUnderTheHandIsCaught) {
  // The child watches one throw go by: the nut comes down on the grass beside the bowl, lies there and fades.
  player.waitUntil([] { return sees("nut"); }, 4 * 30);
  const Clip& nut = *Player::find("main.stepMC.mc.nut");
  double highest = kStageHeight;
  for (int i = 0; i < 90 && nut.position().y < 700; ++i) {
    highest = std::min(highest, nut.stageBounds().y);
    if (i % 3 == 0) keep("left alone " + std::to_string(i));
    player.wait(1);
  }
  EXPECT_GT(highest, 0) << "the whole arc is on the stage";
  EXPECT_TRUE(sees("nut"));
  EXPECT_LT(nut.stageBounds().bottom(), kStageHeight);
  EXPECT_FALSE(nut.overlaps(*Player::find("main.stepMC.mc.bowl_hit")));
  const double restsAt = nut.position().y;
  player.wait(6);
  keep("missed");
  EXPECT_EQ(nut.position().y, restsAt) << "it lies still";
  player.wait(18);
  EXPECT_NEAR(Player::find("main.stepMC.mc.tip")->toStage({}).x, Player::find("main.stepMC.mc.bowl_hit")->toStage({}).x,
              1)
      << "the hand is back on the bowl";
  EXPECT_FALSE(sees("nut")) << "gone before the next throw";
  EXPECT_EQ(frameOf("lifes"), 1);
  EXPECT_EQ(frameOf("plate_back"), 1);

  // Then holds the finger where the hand shows, and the nut lands in the bowl.
  player.waitUntil([] { return sees("nut"); }, 4 * 30);
  player.wait(3);
  runner.press(Player::find("main.stepMC.mc.tip")->toStage({}).x, 600);
  for (int i = 0; i < 60 && frameOf("lifes") == 1; ++i) {
    const Point spot = Player::find("main.stepMC.mc.tip")->toStage({});
    runner.move(spot.x, 600);
    if (i % 3 == 0) keep("followed " + std::to_string(i * 2));
    player.wait(2);
  }
  EXPECT_EQ(frameOf("lifes"), 2);
  EXPECT_EQ(frameOf("plate_back"), 2);
  // It falls on into the bowl from where it met it, and comes to lie in its place there.
  const Clip& bowl = *Player::find("main.stepMC.mc.plate_back");
  const Clip& inBowl = *Player::find("main.stepMC.mc.plate_back.nut0");
  const Point met = bowl.toLocal(nut.toStage({}));
  EXPECT_LT(distance(inBowl.position(), met), distance(inBowl.position(), kFirstInBowl)) << "it sets out where it met";
  player.wait(kDropsIn);
  EXPECT_NEAR(inBowl.x(), kFirstInBowl.x, 0.01);
  EXPECT_NEAR(inBowl.y(), kFirstInBowl.y, 0.01);
  for (int i = 0; i < 4; ++i) {
    keep("caught " + std::to_string(i * 4));
    player.wait(4);
  }
  runner.release(640, 600);
}

TEST_F(NutGame, TheFifthCatchShowsTheWinWithNoHandLeftOnTheBowl) {
  // The child follows the hand with the bowl until five nuts are in it.
  runner.press(640, 600);
  for (int i = 0; i < kRunsOut && !winShown(); ++i) {
    runner.move(Player::find("main.stepMC.mc.tip")->toStage({}).x, 600);
    player.wait(1);
  }
  ASSERT_TRUE(winShown());
  EXPECT_FALSE(Player::find("main.stepMC.mc.tip")->visible()) << "the finger is down, and the hand stands aside";
  runner.release(640, 600);
  EXPECT_EQ(frameOf("lifes"), 6);
  EXPECT_FALSE(Player::find("main.stepMC.mc.tip")->visible()) << "the hint keeps its visibility at a win";
  player.wait(kHandFades);
  EXPECT_FALSE(sees("tip")) << "the only hand is the panel's own";
}

TEST_F(NutGame, OutOfTimeNoNutInTheAirCanWinAndResetAndSkipLeadOn) {
  // The child does nothing: nuts fall, and the time runs out.
  player.waitUntil([] { return sees("reset_but"); }, kRunsOut);
  EXPECT_TRUE(sees("skip_but"));
  EXPECT_FALSE(sees("nut"));
  EXPECT_FALSE(sees("tip")) << "one hand, on Reset";
  player.wait(90);
  EXPECT_FALSE(winShown());

  player.tap("main.stepMC.mc.reset_but");
  EXPECT_TRUE(sees("tip")) << "back at the bowl";
  EXPECT_FALSE(sees("reset_but"));
  EXPECT_TRUE(sees("skip_but"));
  EXPECT_EQ(Player::find("main.stepMC.mc.progress")->currentFrame(), kPlaying);

  player.tap("main.stepMC.mc.skip_but");
  EXPECT_TRUE(winShown());
  EXPECT_FALSE(sees("skip_but"));
  EXPECT_FALSE(sees("nut"));
}

TEST_F(NutGame, TheHandGoesWithTheBowlWhereverTheFingerLeavesIt) {
  // The child puts the bowl down far to the right and lifts the finger before any nut is thrown: the hand glides
  // after the bowl, never leaps, and stays on it.
  const Clip& hand = *Player::find("main.stepMC.mc.tip");
  const Clip& bowl = *Player::find("main.stepMC.mc.bowl_hit");
  runner.press(1000, 600);
  EXPECT_FALSE(Player::find("main.stepMC.mc.tip")->visible()) << "while the finger leads the bowl";
  runner.release(1000, 600);
  EXPECT_TRUE(Player::find("main.stepMC.mc.tip")->visible()) << "once the finger lifts";
  double was = hand.toStage({}).x;
  for (int i = 0; i < 30; ++i) {
    player.wait(1);
    const double x = hand.toStage({}).x;
    EXPECT_LT(std::abs(x - was), 40) << "it glides, frame " << i;
    was = x;
  }
  EXPECT_FALSE(sees("nut"));
  EXPECT_TRUE(sees("tip"));
  EXPECT_NEAR(was, bowl.toStage({}).x, 1);
  EXPECT_GT(was, 700);
}

}  // namespace
}  // namespace ladle
