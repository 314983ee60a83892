/*
 * Runs the complete application without a display, plays it by ticks, taps and device keys, and
 * reads back what the host shows and which sounds play. Each test gets a fresh fixture and first
 * ticks until the title stands, since the host clip is looked up inside the running game. Presses
 * go to the buttons' places on the stage, so the way from input to scene is tested too, while the
 * player's choices and the promotion's events are set directly.
 */
#include <algorithm>

#include "app/application.h"
#include "promo/orvane.h"
#include "scenes/flow/step_host.h"
#include "shell/choices.h"
#include "shell/game_main.h"
#include "shell/leave_ui.h"
#include "shell/music_controller.h"
#include "support/on_display.h"

namespace ladle {
namespace {

constexpr int kTicksToTitle = 8 * kFramesPerSecond;

struct Shell : testing::Test, Headless<Application> {
  bool playing(const char* sound) { return std::ranges::count(machine.audio().playing(), sound) > 0; }
  void tapOn(const Node& node) { tap(node.toStage({0, 0})); }
  // No tick passes between the two calls, so whatever the tests see right afterwards was done by
  // the handlers of leaving and returning themselves.
  void leaveAndReturn() {
    runner.deactivate();
    runner.activate();
  }
  static StepHost& host() { return gameMain().child<StepHost>("main"); }
};

TEST_F(Shell, StartsThroughThePreloaderAndWaitsWhileInTheBackground) {
  runner.deactivate();
  runner.tick(kTicksToTitle);
  EXPECT_EQ(gameMain().currentFrame(), 1);
  EXPECT_FALSE(gameMain().leaveui().resumeOn());
  runner.activate();
  Ref<Clip> title;
  // Stops at the first tick that shows the title, so the 24 and 12 ticks below count from its
  // appearance: the press after 24 must be ignored, the one after 36 must lead to frame 2.
  for (int tick = 0; tick < 3 * kFramesPerSecond && !title; ++tick) {
    runner.tick();
    if (Clip* shown = gameMain().find("main.stepMC")) title = *shown;
  }
  ASSERT_TRUE(title);
  runner.tick(24);
  ASSERT_LT(title->currentFrame(), title->totalFrames());
  tapOn(host().child("stepMC.btnPlay"));
  EXPECT_EQ(host().currentFrame(), 1) << "Play waits for the title to come to rest";
  runner.tick(12);
  EXPECT_TRUE(playing("BgMusic"));
  tapOn(host().child("stepMC.btnPlay"));
  EXPECT_EQ(host().currentFrame(), 2);
}

TEST_F(Shell, MusicComesBackHoweverTheDialogClosesUnlessItsToggleIsOff) {
  runner.tick(kTicksToTitle);
  leaveAndReturn();
  // Time alone must not bring the music back; it takes the tap that closes the dialog.
  runner.tick(20);
  EXPECT_FALSE(playing("BgMusic"));
  tap({640, 300});
  EXPECT_TRUE(playing("BgMusic"));

  leaveAndReturn();
  runner.key(DeviceKey::Back);
  tapOn(stage().child("leaveui.leave_ui.leaveui_no"));
  EXPECT_EQ(stage().find("leaveui"), nullptr);
  EXPECT_TRUE(playing("BgMusic"));

  tapOn(host().child("btnSound"));
  leaveAndReturn();
  tap({640, 300});
  EXPECT_FALSE(playing("BgMusic"));

  tapOn(host().child("btnSound"));
  // Asserted, because the silence expected after the key would prove nothing if the music were
  // already off.
  ASSERT_TRUE(playing("BgMusic"));
  runner.key(DeviceKey::Other);
  EXPECT_FALSE(playing("BgMusic")) << "an unknown key silences the game";
  EXPECT_EQ(stage().find("leaveui"), nullptr);

  runner.key(DeviceKey::Menu);
  tapOn(stage().child("leaveui.leave_ui.leaveui_yes"));
  EXPECT_TRUE(machine.device().exitRequested);
}

// The test stands in for the cross-promotion, announcing what its screens do.
TEST_F(Shell, APromotionSilencesTheGameOnlyWhileThePlayerFollowsIt) {
  runner.tick(kTicksToTitle);
  EventDispatcher& promotion = Orvane::DISPACHER();
  promotion.dispatchEvent(Orvane::INTERSTITIAL_DISPLAYED);
  leaveAndReturn();
  EXPECT_FALSE(gameMain().leaveui().resumeOn());
  EXPECT_TRUE(playing("BgMusic"));
  promotion.dispatchEvent(Orvane::INTERSTITIAL_DISMISSED);
  leaveAndReturn();
  EXPECT_TRUE(gameMain().leaveui().resumeOn());
  tap({640, 300});

  promotion.dispatchEvent(Orvane::MORE_APPS_CLICKED);
  EXPECT_FALSE(playing("BgMusic"));
  leaveAndReturn();
  EXPECT_FALSE(gameMain().leaveui().resumeOn());
  EXPECT_TRUE(playing("BgMusic"));
  leaveAndReturn();
  EXPECT_TRUE(gameMain().leaveui().resumeOn()) << "a promotion spares the game one leaving only";
}

TEST_F(Shell, StoppingAllSoundSparesTheMusicAndAFreshFanfare) {
  runner.tick(kTicksToTitle);
  auto& player = MusicController::getInstance();
  player.play("Dao");
  // Played a second time before the stop: one stop must leave no active channel under the name.
  player.play("Dao", 99);
  player.stop("Dao");
  EXPECT_FALSE(player.getActiveChannel("Dao"));
  player.play("Dao");
  player.play("win2", 1);
  player.stopAllSound();
  EXPECT_EQ(machine.audio().playing(), (std::vector<std::string>{"BgMusic", "win2"}));

  player.play("Do", 1);
  ASSERT_TRUE(player.getActiveChannel("Do"));
  runner.tick(2 * kFramesPerSecond);
  EXPECT_FALSE(player.getActiveChannel("Do")) << "a sound that has ended plays again at the next rub";
}

// The test stands in for the scenes, asking the host for what they would.
TEST_F(Shell, TheHostLeadsEachDishThroughItsSteps) {
  runner.tick(kTicksToTitle);
  tapOn(host().child("stepMC.btnPlay"));
  // Each route is a dish with the host frames it passes: dish 1 goes from 7 straight to 9, dish 4
  // from 6 and dish 8 from 3.
  const std::pair<int, std::vector<int>> routes[] = {{1, {3, 4, 5, 6, 7, 9}},
                                                     {2, {3, 4, 5, 6, 7, 8, 9}},
                                                     {3, {3, 4, 5, 6, 7, 8, 9}},
                                                     {4, {3, 4, 5, 6, 9}},
                                                     {8, {3, 9}}};
  for (const auto& [dish, frames] : routes) {
    choices().typeID = dish;
    // Leads on from frame 2, where Play left the host before the first round and Replay leaves it
    // after each round.
    host().distory();
    for (const int frame : frames) {
      ASSERT_EQ(host().currentFrame(), frame) << "dish " << dish;
      if (dish == 1 && frame == 7) host().setSouce(7);
      // The host itself tells how a frame ends: with a win child through the panel's button,
      // otherwise through the plain Next.
      const bool wins = host().find("win") != nullptr;
      wins ? host().showWin() : host().showNext();
      runner.tick(kFramesPerSecond);  // the win panel comes a beat after it is asked for
      tapOn(host().child(wins ? "win.nextBtn" : "nextBtn"));
    }
    ASSERT_EQ(host().currentFrame(), 10);
    EXPECT_EQ(host().child("stepMC").currentFrame(), dish);
    host().showMealEndButtons();
    tapOn(host().child("btnRestart"));
    ASSERT_EQ(host().currentFrame(), 9);
    host().onNext();
    host().showMealEndButtons();
    // Set away from 1 so that the reset by Replay can be seen.
    choices().dieID = 4;
    tapOn(host().child("btnReplay"));
    EXPECT_EQ(host().currentFrame(), 2);
    EXPECT_EQ(choices().dieID, 1);
  }
}

TEST_F(Shell, TheHostsButtonsPopUpAndCanBePressedAsSoonAsTheyShow) {
  runner.tick(kTicksToTitle);
  tapOn(host().child("stepMC.btnPlay"));
  choices().typeID = 1;
  host().distory();
  ASSERT_EQ(host().currentFrame(), 3);
  const Clip& next = host().child("nextBtn");
  host().showNext();
  runner.tick(1);
  EXPECT_TRUE(next.visible());
  // The pop is read from the shown pose, and measured against the clip's own scaleX once it is
  // over.
  EXPECT_LT(next.shownPose().scaleX, 0.5) << "Next appeared at once";
  runner.tick(kFramesPerSecond);
  EXPECT_DOUBLE_EQ(next.shownPose().scaleX, next.scaleX()) << "Next stayed small";
  host().showNext();
  runner.tick(1);
  EXPECT_DOUBLE_EQ(next.shownPose().scaleX, next.scaleX()) << "Next popped again while in sight";

  host().distory();
  ASSERT_EQ(host().currentFrame(), 4);
  host().showNext();
  // No tick has passed since showNext, so the press comes before the growth has advanced. The
  // reference was taken on frame 3, so the button must outlive the change of frame.
  tapOn(next);
  EXPECT_EQ(host().currentFrame(), 5) << "a press while Next still grows";
}

}  // namespace
}  // namespace ladle
