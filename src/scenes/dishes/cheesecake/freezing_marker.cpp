/*
 * Moves a point back and forth between two x limits; the rise drawn at the right turn is taken
 * away running left and added again running right.
 */
#include "scenes/dishes/cheesecake/freezing_marker.h"

namespace ladle {
namespace {

constexpr Rect kTarget{700, 410, 150, 140};

}  // namespace

void FreezingMarker::step() {
  if (!runsRight_ && position_.x < kLeftTurn) runsRight_ = true;
  if (runsRight_ && position_.x > kRightTurn) {
    runsRight_ = false;
    sign_ = -sign_;
    rise_ = kMostRise * random_() * sign_;
  }
  if (frozen_) return;
  position_.x += runsRight_ ? kStep : -kStep;
  position_.y += runsRight_ ? rise_ : -rise_;
}

bool FreezingMarker::inTarget() const { return kTarget.surrounds(position_); }

void FreezingMarker::restart() {
  // x 635.5 is under 640, so a leftward run turns right on the next step.
  position_ = kRestart;
  frozen_ = false;
}

}  // namespace ladle
