#include "icecream/levels/rotate.h"

#include <cmath>

#include "icecream/game.h"
#include "icecream/sound_manager.h"

namespace ladle::icecream {
namespace {

constexpr double kStepsTo100 = 50;
constexpr double kDegreesPerG = 360;
constexpr int kJump = 20;    // a change of the reading, in degrees, that counts by itself
constexpr int kAnyFall = 0;  // the stir detector counts every steady fall of the angle
constexpr int kFoam = 21;
constexpr int kFoamGuard = 7;
constexpr double kLeanedFar = 0.6;  // a reading past which the hint asks for the other way
constexpr int kHintRight = 1;
constexpr int kHintLeft = 2;
constexpr int kMixFrames = 100;
constexpr double kSpoonUpright = 8;    // degrees, as the spoon stands in the bowl
constexpr double kSpoonSwayPerG = 24;  // the spoon leans to the side tipped down

}  // namespace

MiniGameRotate::MiniGameRotate(Node& container)
    : MiniGame(container, "icecream/level11/McMiniGameRotate"), mixCircle_(mc().child("mixer"), [this] { step(); }) {
  setProStep(100 / kStepsTo100);
  setState([this] { stateGame(); });
  tilt_.setWaiting(true);
}

void MiniGameRotate::stateGame() {
  const double accelX = Game::INS().accelX.value_or(0);
  const int a = static_cast<int>(accelX * kDegreesPerG);
  if (std::abs(a - accelXLast_) > kJump) step();
  accelXLast_ = a;
  mixCircle_.upd(a, kAnyFall);
  Clip& bg = mc().child("surface.bg");
  bg.setRotation(mixCircle_.dirLast());
  const int mixed = 1 + static_cast<int>(pro() * kMixFrames / 100);
  bg.child("mixPro").gotoAndStop(mixed);
  mc().child("cream").gotoAndStop(mixed);  // the whipped cream folds in as the mix churns
  mc().child("mixer").setRotation(kSpoonUpright - kSpoonSwayPerG * accelX);
  showHint(accelX);
}

void MiniGameRotate::stateFinal() {
  tilt_.setWaiting(false);
  MiniGame::stateFinal();
}

void MiniGameRotate::showHint(double accelX) {
  Clip* hint = mc().find("tiltHint");
  if (!hint) return;
  if (accelX < -kLeanedFar) hint->gotoAndStop(kHintLeft);
  if (accelX > kLeanedFar) hint->gotoAndStop(kHintRight);
}

void MiniGameRotate::step() {
  SoundManager::INS().sfx(kFoam, kFoamGuard);
  proPlus();
}

}  // namespace ladle::icecream
