#include "icecream/levels/board_knife.h"

#include <algorithm>

namespace ladle::icecream {
namespace {

constexpr int kLifts = 2;           // the lying knife's frames: lifted off the board
constexpr int kReturns = 8;         // and put back on it
constexpr double kFadeShare = 0.2;  // of the held knife's picture an update
constexpr int kStillUpdates = 60;   // two seconds without a move put the knife down

}  // namespace

BoardKnife::BoardKnife(Clip& held, Clip* lying) : held_(held), lying_(lying) { held.setAlpha(0); }

void BoardKnife::takeUp() {
  stillFor_ = 0;
  if (inFinger_) return;
  inFinger_ = true;
  if (lying_) lying_->gotoAndPlay(kLifts);
}

void BoardKnife::layDown() {
  if (!inFinger_) return;
  inFinger_ = false;
  if (lying_) lying_->gotoAndPlay(kReturns);
}

void BoardKnife::update(bool moved) {
  if (moved) {
    stillFor_ = 0;
  } else if (inFinger_ && ++stillFor_ >= kStillUpdates) {
    layDown();
  }
  if (!held_) return;
  held_->setAlpha(std::clamp(held_->alpha() + (inFinger_ ? kFadeShare : -kFadeShare), 0.0, 1.0));
}

}  // namespace ladle::icecream
