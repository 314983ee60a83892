#include "icecream/levels/board_knife.h"

#include <algorithm>

#include "display/library/easing.h"

namespace ladle::icecream {
namespace {

constexpr int kUnseen = 2;              // the lying knife's frames: none while it is held
constexpr int kFromKnock = 8;           // carried back from the knock
constexpr int kFromRest = 15;           // carried back from the rest height
constexpr int kStillUpdates = 30;       // a second without a move puts the knife down
constexpr double kLiftShare = 1.0 / 8;  // of the lift from the board an update
// Where and how large the knife lies on its board, from the board's place; and how far above the held clip's place
// its knife is drawn at full size, near the height where it rests.
constexpr Point kOnBoard{-36, -10};
constexpr double kLyingScale = 0.6;
constexpr double kHeldAbove = 46;

}  // namespace

BoardKnife::BoardKnife(Clip& held, Clip* lying) : held_(held), lying_(lying), home_(held.position()) {
  held.setAlpha(0);
}

void BoardKnife::takeUp() {
  stillFor_ = 0;
  if (inFinger_) return;
  inFinger_ = true;
  lift_ = lying_ ? 0 : 1;
  if (lying_) lying_->gotoAndStop(kUnseen);
  placeLifted();
}

void BoardKnife::layDown(From from) {
  if (!inFinger_) return;
  inFinger_ = false;
  stillFor_ = 0;
  lift_ = 1;
  placeLifted();
  if (lying_) lying_->gotoAndPlay(from == From::knock ? kFromKnock : kFromRest);
}

void BoardKnife::update(bool moved) {
  if (moved) {
    stillFor_ = 0;
  } else if (inFinger_) {
    ++stillFor_;
  }
  if (inFinger_ && lift_ < 1) {
    lift_ = std::min(1.0, lift_ + kLiftShare);
    placeLifted();
  }
}

bool BoardKnife::idle() const { return inFinger_ && stillFor_ >= kStillUpdates; }

// The held knife, in the cook's hand, on its way up from the board: drawn where the lying knife lay and as small, at
// the start, and at its own place and size at the end.
void BoardKnife::placeLifted() {
  if (!held_) return;
  held_->setAlpha(inFinger_ ? 1 : 0);
  if (!lying_) return;
  const double away = 1 - Easing{.curve = Easing::Curve::Smooth}(lift_);
  const double scale = 1 - (1 - kLyingScale) * away;
  const Point board{lying_->x() + kOnBoard.x, lying_->y() + kOnBoard.y + kHeldAbove * kLyingScale};
  held_->setPosition({home_.x + (board.x - home_.x) * away, home_.y + (board.y - home_.y) * away});
  held_->setScale(scale);
}

}  // namespace ladle::icecream
