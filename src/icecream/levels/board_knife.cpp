#include "icecream/levels/board_knife.h"

#include <algorithm>

namespace ladle::icecream {
namespace {

constexpr int kLifts = 2;           // the lying knife's frames: lifted off the board
constexpr int kFromKnock = 8;       // carried back from the knock
constexpr int kFromRest = 15;       // carried back from the rest height
constexpr double kFadeShare = 0.2;  // of the held knife's picture an update, as it is taken up
constexpr int kStillUpdates = 60;   // two seconds without a move put the knife down

}  // namespace

BoardKnife::BoardKnife(Clip& held, Clip* lying) : held_(held), lying_(lying) { held.setAlpha(0); }

void BoardKnife::takeUp() {
  stillFor_ = 0;
  if (inFinger_) return;
  inFinger_ = true;
  if (lying_) lying_->gotoAndPlay(kLifts);
}

void BoardKnife::layDown(From from) {
  if (!inFinger_) return;
  inFinger_ = false;
  stillFor_ = 0;
  if (held_) held_->setAlpha(0);
  if (lying_) lying_->gotoAndPlay(from == From::knock ? kFromKnock : kFromRest);
}

void BoardKnife::update(bool moved) {
  if (moved) {
    stillFor_ = 0;
  } else if (inFinger_) {
    ++stillFor_;
  }
  if (!held_) return;
  held_->setAlpha(inFinger_ ? std::min(held_->alpha() + kFadeShare, 1.0) : 0.0);
}

bool BoardKnife::idle() const { return inFinger_ && stillFor_ >= kStillUpdates; }

}  // namespace ladle::icecream
