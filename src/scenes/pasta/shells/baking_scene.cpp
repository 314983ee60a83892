#include "scenes/pasta/shells/baking_scene.h"

#include <cmath>

#include "display/runtime.h"
#include "platform/chance.h"
#include "platform/platform.h"
#include "scenes/flow/gestures/device_rotation.h"

namespace ladle {
namespace {

constexpr int kFailuresBeforeSkip = 2;  ///< Next shows from the failure after these
constexpr const char* kOvenSound = "oven_processing";

}  // namespace

BakingScene::BakingScene(const Seed& seed) : Scene(seed) {
  at(1, [this] { gestures.moveOver("drag_target_mc"); });
  at(2, [this] {
    sounds.once("jar");
    sounds.once("ketchup");
    gestures.swipe();
  });
  for (const int drag : {3, 14}) {
    at(drag, [this] {
      sounds.once("oven_open");
      gestures.dragInto("drag_mc", "drag_target_mc");
    });
  }
  stopAt({4, 15});
  soundAt(5, "jar");
  soundAt(16, "jar");
  for (const int swipe : {9, 13, 22}) at(swipe, [this] { gestures.swipe(); });
  at(10, [this] {
    sounds.stop(kOvenSound);
    sounds.once("oven_close");
    gestures.moveOver("move_mc");
  });
  at(11, [this] { startAttempt(); });
  at(12, [this] {
    sounds.stop(kOvenSound);
    gestures.moveOver("move_mc");
  });
  at(23, [this] {
    sounds.once("oven_close");
    gestures.moveOver("move_mc");
  });
  at(24, [this] {
    sounds.once("jar");
    stop();
    host().showWin();
  });
}

void BakingScene::startAttempt() {
  sounds.loop(kOvenSound);
  stop();
  const Clip& bar = child("mini_game");
  const auto zone = [&bar](const char* name) { return bar.child(name).bounds(); };
  game_.emplace(
      BalanceGame::Zones{zone("left_red_area"), zone("right_red_area"), zone("green_area"), zone("indicator")},
      [] { return platform().chance().fraction(); });
  attempt_.onReading(Movement::Tilt, [this](const Reading& reading) { game_->tilt(rotationOf(reading)); });
  attempt_.onTick([this] { stepAttempt(); });
  hookButtons();
  for (const char* button : {"nextBtn", "btnReset"}) child(button).setVisible(false);
  showProgress();
}

void BakingScene::stepAttempt() {
  // Time is counted in frames, so a slow device bakes slowly but fairly.
  const auto outcome = game_->step(1.0 / kFramesPerSecond);
  child("mini_game.indicator").setX(game_->x());
  showProgress();
  if (outcome == BalanceGame::Outcome::Spoilt) return spoilt();
  if (outcome == BalanceGame::Outcome::Baked) return baked();
  if (game_->justLeftGreen()) sounds.once("warning_beep");
}

void BakingScene::showProgress() {
  // The timer shows the baking done, and the dish in the oven follows the timer rather than rounding the share a
  // second way: it browns as the timer goes round, and is golden only once the timer has gone all the way.
  const Clip& timer = child("timer");
  showShare("timer", game_->baked());
  showShare("heat.browning", static_cast<double>(timer.currentFrame() - 1) / (timer.totalFrames() - 1));
  // The dish also chills or smokes as the marker nears an end of the bar.
  showShare("heat", game_->heat());
  child("rotate_left").setVisible(!game_->leftOfStart());
  child("rotate_right").setVisible(game_->leftOfStart());
}

void BakingScene::showShare(const char* name, double share) {
  Clip& clip = child(name);
  clip.gotoAndStop(1 + static_cast<int>(std::lround(share * (clip.totalFrames() - 1))));
}

void BakingScene::endAttempt() {
  attempt_.clear();
  game_.reset();
}

void BakingScene::spoilt() {
  endAttempt();
  ++failures_;
  child("btnReset").setVisible(true);
  child("nextBtn").setVisible(failures_ > kFailuresBeforeSkip);
  for (const char* part : {"mini_game", "rotate_left", "rotate_right", "timer"}) child(part).setVisible(false);
}

void BakingScene::baked() {
  Clip& timer = child("timer");
  timer.gotoAndStop(timer.totalFrames());
  endAttempt();
  unhookButtons();
  play();
}

void BakingScene::hookButtons() {
  buttons_.on(child("nextBtn"), events::kClick, [this] {
    unhookButtons();
    play();
  });
  buttons_.on(child("btnReset"), events::kClick, [this] {
    unhookButtons();
    gotoAndPlay("mini_game");
  });
}

void BakingScene::unhookButtons() { buttons_.clear(); }

}  // namespace ladle
