#include "icecream/levels/waffle_iron.h"

#include <algorithm>

#include "icecream/game.h"
#include "icecream/sound_manager.h"

namespace ladle::icecream {
namespace {

constexpr double kWaffles = 3;
constexpr double kPressSteps = 300;
constexpr int kFrameStateChange = 70;  // the iron's frame with its lid shut, where pressing starts
constexpr int kPressFrames = 30;       // and the frames that press it right down
constexpr int kPressedDown = kFrameStateChange + kPressFrames;
constexpr int kBakedFrames = 100;  // the waffle in the shut iron goes from batter to baked over these frames
constexpr int kLanded = 128;       // the iron's frame on which a waffle it lifted out reaches the plate
constexpr int kSwipesDown = 3;     // display units a frame that the finger must move down
constexpr double kPushRise = 0.2;  // the press rises faster than it lets go
constexpr int kSteamFrom = 2;
constexpr int kComb = 22;
constexpr int kAlarm = 23;
constexpr int kGuard = 5;

}  // namespace

MiniGameWaffleIron::MiniGameWaffleIron(Node& container)
    : MiniGame(container, "icecream/level13/McMiniGameWaffleIron"), proNext_(100 / kWaffles) {
  setProStep(100 / kPressSteps);
  setState([this] { stateIntro(); });
}

void MiniGameWaffleIron::ironOn() {
  Clip& iron = mc().child("iron");
  if (iron.onLastFrame()) {
    iron.gotoAndStop(1);
  } else {
    iron.nextFrame();
  }
  if (iron.currentFrame() == kLanded) mc().child("plate.stack").gotoAndStop(1 + waffles_);
}

void MiniGameWaffleIron::stateIntro() {
  ironOn();
  Clip& iron = mc().child("iron");
  if (iron.currentFrame() != kFrameStateChange) return;
  iron.stop();
  setState([this] { stateGame(); });
}

void MiniGameWaffleIron::stateGame() {
  frmPush_ += Game::INS().dy > kSwipesDown ? kPushRise : -frmPushSpd_;
  if (frmPush_ < 0) frmPush_ = 0;
  if (frmPush_ > 1) {
    frmPush_ = 1;
    pressStep();
  }
  Clip& iron = mc().child("iron");
  const int frame = kFrameStateChange + static_cast<int>(kPressFrames * frmPush_);
  iron.gotoAndStop(frame);
  showBaking(iron);
  Clip& steam1 = iron.child("steam1");
  if (frame == kPressedDown && steam1.currentFrame() == 1) {
    steam1.gotoAndPlay(kSteamFrom);
    iron.child("steam2").gotoAndPlay(kSteamFrom);
  }
}

void MiniGameWaffleIron::showBaking(Clip& iron) {
  const double share = 100 / kWaffles;
  const double baked = std::clamp((pro() - waffles_ * share) / share, 0.0, 1.0);
  iron.child("baked").gotoAndStop(1 + static_cast<int>(kBakedFrames * baked));
}

void MiniGameWaffleIron::pressStep() {
  proPlus();
  SoundManager::INS().sfx(kComb, kGuard);
  if (pro() < proNext_) return;
  SoundManager::INS().sfx(kAlarm, kGuard);
  proNext_ *= 2;
  ++waffles_;
  // The lid opens and the next waffle goes in.
  setState([this] { stateIntro(); });
}

void MiniGameWaffleIron::stateFinal() {
  // The last waffle comes out onto the plate while the clip plays its end.
  if (mc().child("iron").currentFrame() < kLanded) {
    waffles_ = static_cast<int>(kWaffles);
    ironOn();
  }
  MiniGame::stateFinal();
}

}  // namespace ladle::icecream
