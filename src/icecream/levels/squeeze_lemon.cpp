/*
 * Runs the lemon clip through a loop of states: an intro that waits for the whole lemon, a squeeze
 * that flattens it while the fingers press, and a squirt that scores a step and hands back to the
 * squeeze. Once progress reaches 100, the lemon plays on from its thrown-away frames instead. The
 * playing and air flags gate both new presses and the hints.
 */
#include "icecream/levels/squeeze_lemon.h"

#include <algorithm>
#include <cmath>

#include "icecream/game.h"
#include "icecream/sound_manager.h"

namespace ladle::icecream {
namespace {

constexpr double kStep = 20;
constexpr int kSqueezeFrom = 15;  // the lemon's frames from whole to flat
constexpr int kSqueezeFrames = 9;
constexpr int kSquirtFrom = 24;
constexpr int kSquirtDone = 30;
constexpr int kThrownAway = 31;
constexpr int kFlat = 100;
constexpr int kLemon = 11;
constexpr int kLemonGuard = 30;
constexpr int kSquirt = 7;
// How much flatter and wider the half sits once all its juice is out.
constexpr double kWrungFlatter = 0.25;
constexpr double kWrungWider = 0.06;

}  // namespace

MiniGameSqueezeLemon::MiniGameSqueezeLemon(Node& container)
    : MiniGame(container, "icecream/level5/McMiniGameSqueezeLemon") {
  setProStep(kStep);
  mc().child("lemon").gotoAndPlay(2);
  setState([this] { stateIntro(); });
}

void MiniGameSqueezeLemon::upd() {
  // The state runs first, so the hints follow flags it may have just changed.
  MiniGame::upd();
  showHints(playing_ && !airPhase_);
}

void MiniGameSqueezeLemon::stateIntro() {
  if (mc().child("lemon").currentFrame() != kSqueezeFrom) return;
  playing_ = true;
  setState([this] { stateGame(); });
}

void MiniGameSqueezeLemon::stateGame() {
  Clip& lemon = mc().child("lemon");
  if (press_ && Game::INS().zx < 1) {
    SoundManager::INS().sfx(kLemon, kLemonGuard);
    // Flatness climbs by 9 an update, so 12 updates flatten a whole lemon; a lapse costs only 1 an
    // update.
    lemonFrm_ = std::min(kFlat, lemonFrm_ + lemonStep_);
  } else {
    lemonFrm_ = std::max(0, lemonFrm_ - 1);
  }
  // A flatness of 45 gives 15 + 4, frame 19.
  lemon.gotoAndStop(kSqueezeFrom + static_cast<int>(kSqueezeFrames * lemonFrm_ * 0.01));
  if (lemonFrm_ < kFlat) return;
  SoundManager::INS().sfx(kSquirt);
  // A finger still down doesn't carry over: the next squeeze needs a new press after the squirt.
  press_ = false;
  lemonFrm_ = 0;
  lemon.gotoAndPlay(kSquirtFrom);
  airPhase_ = true;
  setState([this] { stateAir(); });
}

void MiniGameSqueezeLemon::stateAir() {
  Clip& lemon = mc().child("lemon");
  if (lemon.currentFrame() != kSquirtDone) return;
  airPhase_ = false;
  proPlus();
  // Rounding absorbs any floating-point error in the progress: at 40 the juice shows frame 3.
  mc().child("bowl").child("juice").gotoAndStop(1 + static_cast<int>(std::lround(pro() / kStep)));
  if (Clip* wrung = lemon.find("wrung")) {
    const double wrungOut = std::min(pro(), 100.0) / 100;
    wrung->setScale(1 + kWrungWider * wrungOut, 1 - kWrungFlatter * wrungOut);
  }
  if (pro() >= 100) {
    playing_ = false;
    lemon.gotoAndPlay(kThrownAway);
  } else {
    lemon.gotoAndStop(kSqueezeFrom);
    setState([this] { stateGame(); });
  }
}

void MiniGameSqueezeLemon::mDown() {
  if (playing_ && !airPhase_ && !press_) press_ = true;
}

void MiniGameSqueezeLemon::showHints(bool waiting) {
  const bool pinched = Game::INS().zx < 1;
  pinching_.setWaiting(waiting && !pinched);
  Clip& lemon = mc().child("lemon");
  if (Clip* pinch = lemon.find("pinchHint")) pinch->setVisible(waiting && !pinched);
  if (Clip* hold = lemon.find("holdHint")) hold->setVisible(waiting && pinched);
}

}  // namespace ladle::icecream
