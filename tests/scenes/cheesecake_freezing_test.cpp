/*
 * Checks the freezing game of the cheesecake, in which a button is to be pressed while a wandering
 * snowflake is inside a box. The marker that steers the snowflake is tested on its own with fixed
 * draws, so its path can be worked out exactly. The other tests play the real scene, where hits
 * add frames, misses take them away and a clock ends the attempt. A press and its release are
 * separate calls, so that what is lit in between can be checked, and pictures are kept along the
 * way for a contact sheet.
 */
#include <algorithm>
#include <string>

#include "display/text/text_field.h"
#include "scenes/dishes/cheesecake/freezing_marker.h"
#include "support/playing_game.h"
#include "support/stage_sheet.h"

namespace ladle {
namespace {

constexpr int kCheesecake = 4;
constexpr int kFridgeStep = 6;  ///< the host's frame of the freezing
constexpr int kGame = 14;
constexpr int kFrozen = 54;
constexpr int kAttemptTicks = 16 * kFramesPerSecond + 2;  // fifteen is shown, but the last second counts too
constexpr int kFrostMarks = 7;                            ///< flakes on the door once the cake is nearly frozen
/// The glass pane of the shut fridge door, on the stage.
constexpr Rect kDoorPane{647, 276, 298, 301};

TEST(FreezingMarker, RunsLevelFirstThenRisesAndSinksByADrawAtEachRightTurn) {
  // A draw that is always 0.5 makes the slope predictable: 3 x 0.5 = 1.5 for a step.
  FreezingMarker marker({640, 491}, [] { return 0.5; });
  while (marker.position().x <= FreezingMarker::kRightTurn) marker.step();
  EXPECT_DOUBLE_EQ(marker.position().y, 491) << "the first run to the right is level";
  const double turnedAt = marker.position().x;
  marker.step();
  EXPECT_DOUBLE_EQ(marker.position().x, turnedAt - FreezingMarker::kStep);
  EXPECT_DOUBLE_EQ(marker.position().y, 491 + 1.5) << "running left it sinks by 3 x the draw";
  marker.freeze();
  // Freezing must turn a step into nothing, so the place from before is expected again.
  marker.step();
  EXPECT_DOUBLE_EQ(marker.position().x, turnedAt - FreezingMarker::kStep);
  marker.restart();
  // A restart goes to a place of its own, not back to the 640 that the marker was made with.
  EXPECT_EQ(marker.position().x, 635.5);
  marker.step();
  EXPECT_GT(marker.position().x, 635.5) << "after a restart it runs right at once";
}

// The box reaches from 700 to 850 across and from 410 to 550 down, with its borders outside: 701
// and 849 are in, 700 and 850 are not.
TEST(FreezingMarker, TheTargetBoxIsOpen) {
  for (const auto& [at, inside] : {std::pair{Point{700, 480}, false},
                                   {Point{701, 480}, true},
                                   {Point{849, 480}, true},
                                   {Point{850, 480}, false},
                                   {Point{775, 410}, false},
                                   {Point{775, 550}, false},
                                   {Point{775, 549}, true}}) {
    EXPECT_EQ(FreezingMarker(at, [] { return 0.0; }).inTarget(), inside) << at.x << ", " << at.y;
  }
}

class CheesecakeFreezing : public PlayingGame {
 protected:
  void SetUp() override {
    chooseDish(kCheesecake);
    player.playUntil([] { return hostFrame() == kFridgeStep && sceneFrame() == kGame; });
  }
  static Clip& scene() { return *Player::find("main.stepMC.mc"); }
  static bool flakeInBox() { return Player::find("main.stepMC.mc.snezhinka")->currentFrame() == 2; }
  long played(std::string_view sound) { return std::ranges::count(machine.audio().played, sound); }
  /// Presses the freeze button when the snowflake is in the box, or out of it.
  void pressWhen(bool inBox) {
    // The snowflake has to come round by itself, so this waits, for a limited time, until it is on
    // the wanted side. The press follows without a tick in between, while the state just seen
    // still holds. The point is kept for letGo(), which must follow before the next press.
    player.waitUntil([inBox] { return flakeInBox() == inBox; }, 60);
    button_ = Player::pointOn(*Player::find("main.stepMC.mc.button3"));
    runner.press(button_.x, button_.y);
  }
  void letGo() {
    runner.release(button_.x, button_.y);
    runner.tick();
  }
  Point button_;
  void runOut() {
    player.waitUntil([] { return Player::sees("main.stepMC.mc.reset_but"); }, kAttemptTicks);
  }
  /// Every flake of frost that has gathered on the door lies wholly on its glass, none over the frame.
  static void expectFrostOnTheGlass() {
    int marks = 0;
    for (const auto& node : scene().children()) {
      // Only direct children of the scene count as frost. The exact number is compared at the end,
      // since otherwise a door without any flakes would pass the check on the glass.
      if (node->name() != "rime") continue;
      ++marks;
      const Rect mark = node->stageBounds();
      EXPECT_TRUE(mark.x >= kDoorPane.x && mark.right() <= kDoorPane.right() && mark.y >= kDoorPane.y &&
                  mark.bottom() <= kDoorPane.bottom())
          << "a flake at " << mark.x << ", " << mark.y << " reaches off the glass";
    }
    EXPECT_EQ(marks, kFrostMarks);
  }
  static std::string secondsShown() { return scene().child<TextField>("time_txt").text(); }
  /// Keeps a picture of the screen for a contact sheet, written where LADLE_SHEETS names a folder.
  void keep(const std::string& caption) { sheet_.keep(caption); }
  void TearDown() override {
    // The sheet is named after the running test, so the tests do not overwrite each other's
    // pictures.
    sheet_.save(std::string("cheesecake_freezing_") + testing::UnitTest::GetInstance()->current_test_info()->name());
  }

 private:
  StageSheet sheet_{2};
};

TEST_F(CheesecakeFreezing, EightHitsFreezeTheCakeAndAMissThawsItOneFrame) {
  EXPECT_EQ(secondsShown(), "15");
  keep("the game starts");
  pressWhen(false);
  keep("a miss");
  EXPECT_EQ(sceneFrame(), kGame) << "never below the first frame";
  EXPECT_EQ(played("miss"), 1);
  EXPECT_EQ(Player::find("main.stepMC.mc.button3.square")->currentFrame(), 2);
  letGo();
  EXPECT_EQ(Player::find("main.stepMC.mc.button3.square")->currentFrame(), 1) << "lit only until the release";
  for (int hit = 1; hit <= 7; ++hit) {
    pressWhen(true);
    if (hit == 1 || hit == 4) keep("hit " + std::to_string(hit));
    EXPECT_EQ(Player::find("main.stepMC.mc.button3.center_square")->currentFrame(), 2);
    letGo();
  }
  // A hit is worth five frames, so seven lead from 14 to 49. The miss then takes one, giving 48,
  // and the next hit makes 53, one short of frozen.
  EXPECT_EQ(sceneFrame(), kGame + 7 * 5);
  pressWhen(false);
  letGo();
  EXPECT_EQ(sceneFrame(), kGame + 7 * 5 - 1);
  pressWhen(true);
  letGo();
  EXPECT_EQ(sceneFrame(), kGame + 8 * 5 - 1);
  expectFrostOnTheGlass();
  pressWhen(true);
  keep("frozen");
  // From 53 five more would be 58, so the scene has to stop at 54. Because of the miss this is the
  // ninth hit; without one, eight would do, as 8 x 5 = 40 is the whole way.
  EXPECT_EQ(sceneFrame(), kFrozen) << "a hit past the last frame freezes it";
  EXPECT_EQ(played("hit"), 9);
  letGo();
  player.playUntil([] { return hostFrame() > kFridgeStep; });
}

TEST_F(CheesecakeFreezing, RunningOutOffersRetryAndFromTheThirdTimeSkip) {
  for (int attempt = 1; attempt <= 3; ++attempt) {
    const long beeps = played("warning_beep");
    runOut();
    keep("run out " + std::to_string(attempt));
    // The beeps at 5, 4, 3, 2, 1, 0 and -1 make seven. They are counted from the start of this
    // attempt, as the list keeps those of earlier ones.
    EXPECT_EQ(played("warning_beep") - beeps, 7) << "from 5 down to -1";
    EXPECT_FALSE(scene().child<TextField>("time_txt").visible());
    EXPECT_EQ(Player::sees("main.stepMC.mc.skip_but"), attempt == 3) << attempt;
    // The game is frozen: presses do nothing, wherever the snowflake stopped.
    const int reached = sceneFrame();
    // Hits and misses are added together because the snowflake may have stopped inside the box or
    // outside it, and neither sound may follow.
    const long tries = played("hit") + played("miss");
    player.tap("main.stepMC.mc.button3");
    EXPECT_EQ(played("hit") + played("miss"), tries);
    EXPECT_EQ(sceneFrame(), reached);
    // The third round leaves without a retry, so that skipping is tried from the stopped game,
    // where both buttons are on offer.
    if (attempt == 3) break;
    player.tap("main.stepMC.mc.reset_but");
    keep("retry " + std::to_string(attempt));
    EXPECT_EQ(sceneFrame(), kGame);
    EXPECT_EQ(secondsShown(), "15");
    EXPECT_TRUE(scene().child<TextField>("time_txt").visible());
  }
  player.tap("main.stepMC.mc.skip_but");
  keep("skipped");
  EXPECT_EQ(sceneFrame(), kFrozen);
  EXPECT_FALSE(Player::sees("main.stepMC.mc.reset_but"));
  player.playUntil([] { return hostFrame() > kFridgeStep; });
}

}  // namespace
}  // namespace ladle
