/*
 * Steers a target clip from goal to goal, first over random places and then towards the bowl. Each
 * upd() raises the level, picks a new goal when the old one is reached or its time is up, turns
 * the heading part of the way and moves one step.
 */
#include "icecream/msk_spoon.h"

#include <cmath>

#include "display/runtime.h"
#include "icecream/gm.h"
#include "platform/chance.h"

namespace ladle::icecream {
namespace {

constexpr int kLevelStep = 10;
constexpr int kStartSpeed = 6;
constexpr int kNear = 10;
constexpr int kTicksAtBowl = 500;
constexpr int kTicksPerGoal = 50;
constexpr double kWidestWander = 800;
constexpr double kWanderShare = 0.8;
constexpr double kTopGoal = 100;
constexpr double kGoalHeight = 568;
constexpr int kTurnShare = 10;
constexpr double kDegreesPerRadian = 57.4;  // as the wandering was tuned

}  // namespace

MskSpoon::MskSpoon(Clip& target, double bowlX, double bowlY)
    : target_(target), start_(target.position()), bowlX_(bowlX), bowlY_(bowlY) {
  target.setVisible(false);
  reset();
}

void MskSpoon::reset() {
  if (target_) target_->setPosition(start_);
  ttLevel_ = 0;
  speed_ = kStartSpeed;
  dir_ = 0;
  tt_ = 0;
}

void MskSpoon::visibleMc(bool visible) {
  reset();
  if (target_) target_->setVisible(visible);
}

void MskSpoon::upd() {
  if (!target_) return;
  // Steps of 10 fill the level of 1000 in 100 updates after a reset.
  if (ttLevel_ < kFullLevel) ttLevel_ += kLevelStep;
  if (GM::pdis(target_->x(), target_->y(), goX_, goY_) < kNear) {
    if (ttLevel_ >= kFullLevel) {
      speed_ = 0;
    } else {
      // Makes the check below choose a new goal in this same update.
      tt_ = 0;
    }
  }
  if (tt_ > 0) {
    --tt_;
  } else {
    chooseGoal();
  }
  steer();
  target_->setPosition({target_->x() + speed_ * std::cos(dir_ / kDegreesPerRadian),
                        target_->y() - speed_ * std::sin(dir_ / kDegreesPerRadian)});
}

void MskSpoon::chooseGoal() {
  if (ttLevel_ >= kFullLevel) {
    tt_ = kTicksAtBowl;
    goX_ = static_cast<int>(bowlX_);
    goY_ = static_cast<int>(bowlY_);
    return;
  }
  tt_ = kTicksPerGoal;
  auto& chance = platform().chance();
  // The range narrows as the level rises: at 500 it is 400, so goals lie less than 320 to the
  // right of bowlX_. The height range stays the same.
  const int width = static_cast<int>(kWidestWander * (1 - ttLevel_ / static_cast<double>(kFullLevel)));
  goX_ = static_cast<int>(bowlX_ + chance.fraction() * width * kWanderShare);
  goY_ = static_cast<int>(kTopGoal + chance.fraction() * kGoalHeight);
}

void MskSpoon::steer() {
  const int goal = GM::pdir(target_->x(), target_->y(), goX_, goY_);
  int turn = goal - dir_;
  if (turn < 0) turn += 360;
  if (turn > 360) turn -= 360;
  // A tenth of the turn is taken, then cut to whole degrees: from 50 towards 90 gives 54, while a
  // turn under 10 changes nothing.
  dir_ = static_cast<int>(dir_ + turn / static_cast<double>(kTurnShare));
  if (dir_ < 0) dir_ += 360;
  if (dir_ > 360) dir_ -= 360;
}

}  // namespace ladle::icecream
