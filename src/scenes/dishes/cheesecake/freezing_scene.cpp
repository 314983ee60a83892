/*
 * Runs the fridge step on a timeline whose frames 14 to 54 double as the progress of a timed game.
 * Frame 13 sets the game up, a marker moves the snowflake at each tick, and presses shift the
 * playhead forward or back until frame 54 ends the game. The hooks are split into three sets so
 * that running out of time can drop the presses and the timer while the ticks and the Retry and
 * Skip buttons stay live.
 */
#include "scenes/dishes/cheesecake/freezing_scene.h"

#include <array>
#include <string>

#include "display/runtime.h"
#include "display/text/text_field.h"
#include "platform/chance.h"
#include "shell/tool.h"

namespace ladle {
namespace {

constexpr int kFirstProgress = 14;
constexpr int kFrozen = 54;
constexpr int kFramesPerHit = 5;
constexpr int kSeconds = 15;
constexpr int kWarnBelow = 6;  // seconds
constexpr Millis kSecond = 1000;
constexpr int kRetriesBeforeSkip = 1;  // Skip shows once Retry has been pressed more often than this

constexpr std::array kPressAreas{"button1", "button2", "button3"};
constexpr int kShowFrame = 2;  // the first frame of the puff of cold and the meltwater drip, which rest unseen on 1

}  // namespace

FreezingScene::FreezingScene(const Seed& seed) : Scene(seed) {
  at(1, [this] {
    for (const char* part : {"all_square.square", "all_square.center_square"}) child(part).gotoAndStop(Tool::pingID());
    gestures.swipe({.sound = "oven_close"});
  });
  at(2, [this] { carryCake(); });
  soundAt(3, "jar");
  at(12, [this] { gestures.swipe({.sound = "oven_close"}); });
  at(13, [this] { startGame(); });
  stopAt({kFirstProgress});
  at(kFrozen, [this] { endGame(); });
  at(55, [this] { gestures.tap("tort"); });
  at(64, [this] {
    sounds.once("jar");
    stop();
    // The cake is set down wherever the table is touched.
    game_.on(stage(), events::kPress, [this] {
      // Cleared first so that only one press plays the scene on; endGame has already emptied this
      // set of the game's own hooks.
      game_.clear();
      play();
    });
  });
  winAt(65);
}

void FreezingScene::carryCake() {
  if (Clip* tip = find("tip")) tip->setVisible(false);
  gestures.tap("tort", {.playsOn = false, .then = [this] {
                          child("tip2").setVisible(false);
                          child("tip").setVisible(true);
                          child("shadow").setVisible(false);
                          gestures.carry("tort", {.target = "fridge"});
                        }});
}

void FreezingScene::startGame() {
  const Clip& flake = child("snezhinka");
  // The first round starts where the timeline placed the flake; a retry starts from kRestart
  // instead.
  marker_.emplace(flake.position(), [] { return platform().chance().fraction(); });
  seconds_ = kSeconds;
  retries_ = 0;
  game_.clear();
  game_.onTick([this] { tick(); });
  game_.on(child("reset_but"), events::kPress, [this] { retry(); });
  game_.on(child("skip_but"), events::kPress, [this] {
    retries_ = 0;
    gotoAndStop(kFrozen);
  });
  armTries();
  child("reset_but").setVisible(false);
  child("skip_but").setVisible(false);
  countdown_.clear();
  countdown_.every(kSecond, [this] { countDown(); });
  lightsOff();
}

void FreezingScene::armTries() {
  tries_.clear();
  for (const char* area : kPressAreas) {
    tries_.on(child(area), events::kPress, [this] { tryToFreeze(); });
    tries_.on(child(area), events::kRelease, [this] { lightsOff(); });
  }
}

void FreezingScene::tick() {
  showSeconds();
  // Zero still counts as time: 15 falls to 0 in fifteen seconds and to -1 in the sixteenth, which
  // ends the round. Once Retry shows, the round has been ended, so this happens once a round.
  if (!child("reset_but").visible() && seconds_ < 0) runOut();
  marker_->step();
  Clip& flake = child("snezhinka");
  flake.setPosition(marker_->position());
  flake.gotoAndStop(marker_->inTarget() ? 2 : 1);
  // One hand stays over the button while the game runs: it rests while the snowflake is away, and taps just when a
  // press would freeze.
  const bool running = !marker_->frozen();
  if (Clip* hint = find("tip3")) hint->setVisible(running && marker_->inTarget());
  if (Clip* hand = find("resting_hand")) hand->setVisible(running && !marker_->inTarget());
}

void FreezingScene::showSeconds() {
  if (auto* field = find<TextField>("time_txt")) field->setText(std::to_string(seconds_));
}

void FreezingScene::countDown() {
  if (--seconds_ < kWarnBelow) sounds.once("warning_beep");
}

void FreezingScene::tryToFreeze() {
  Clip& lights = child("button3");
  if (marker_->inTarget()) {
    lights.child("center_square").gotoAndStop(2);
    showWhatPressDid("cold_puff");
    sounds.once("hit");
    // Straight hits go 14, 19, 24 and reach 54 with the eighth; after misses a hit on 52 would
    // give 57, so the cap makes it land on the frame that ends the game.
    gotoAndStop(std::min(currentFrame() + kFramesPerHit, kFrozen));
    return;
  }
  // Progress stops thawing at 14, since a step back to 13 would run startGame again.
  if (currentFrame() > kFirstProgress) gotoAndStop(currentFrame() - 1);
  lights.child("square").gotoAndStop(2);
  showWhatPressDid("thaw_drip");
  sounds.once("miss");
}

void FreezingScene::showWhatPressDid(const char* effect) {
  if (Clip* shown = find(effect)) shown->gotoAndPlay(kShowFrame);
}

void FreezingScene::lightsOff() {
  if (Clip* lights = find("button3")) {
    lights->child("center_square").gotoAndStop(1);
    lights->child("square").gotoAndStop(1);
  }
}

void FreezingScene::runOut() {
  marker_->freeze();
  child("reset_but").setVisible(true);
  // retries_ is 0, 1 and 2 at the first three run-outs, so the third is the first one above 1.
  child("skip_but").setVisible(retries_ > kRetriesBeforeSkip);
  child<TextField>("time_txt").setVisible(false);
  tries_.clear();
  countdown_.clear();
}

void FreezingScene::retry() {
  // Frame 14 and not 13, because startGame on 13 would set retries_ back to 0 and Skip would never
  // be offered.
  gotoAndStop(kFirstProgress);
  countdown_.clear();
  countdown_.every(kSecond, [this] { countDown(); });
  seconds_ = kSeconds;
  showSeconds();
  marker_->restart();
  child("reset_but").setVisible(false);
  child("skip_but").setVisible(false);
  child<TextField>("time_txt").setVisible(true);
  ++retries_;
  armTries();
}

void FreezingScene::endGame() {
  // Ends the ticks, whether a last hit or Skip led here, so the marker and the clock are no longer
  // consulted.
  game_.clear();
  stop();
  gestures.swipe({.sound = "oven_close"});
  sounds.stop("warning_beep");
  countdown_.clear();
  tries_.clear();
  for (const char* button : {"reset_but", "skip_but"}) {
    if (Clip* shown = find(button)) shown->setVisible(false);
  }
}

}  // namespace ladle
