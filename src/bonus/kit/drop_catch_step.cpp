#include "bonus/kit/drop_catch_step.h"

#include <algorithm>
#include <cmath>

#include "bonus/kit/bonus_play.h"
#include "bonus/kit/missed_drop.h"
#include "display/runtime.h"
#include "framework/bus.h"
#include "platform/chance.h"

namespace ladle {
namespace {

constexpr double kFollowShare = 1.0 / 6;  // of the way to the finger, each frame
constexpr double kFallSpeed = 7;
constexpr double kFallGain = 0.3;  // each catch makes it faster
constexpr double kHintFade = 0.2;
constexpr int kHintedCatches = 5;
constexpr double kFloor = 120;
constexpr double kLift = 750;
constexpr double kLiftLoss = 30;  // each catch starts it nearer
constexpr double kLeftmost = -270;
constexpr double kSpan = 670;
constexpr double kOutOfSight = -5000;
constexpr int kMissSound = 30;
constexpr int kGuard = 1;

}  // namespace

void DropCatchStep::play(Clip& main) {
  clip_ = main.find("stepMC");
  flash_ = main.find("rosv");
  if (flash_) flash_->gotoAndStop(flash_->totalFrames());
  if (!clip_) return;
  hooks_.onTick([this] { tick(); });
}

void DropCatchStep::tick() {
  Clip* box = clip_ ? clip_->find("box") : nullptr;
  Clip* drop = clip_ ? clip_->find("d1") : nullptr;
  if (!box || !drop) return;
  box->setX(box->x() + (clip_->toLocal(pointer().position()).x - box->x()) * kFollowShare);
  drop->setY(drop->y() + kFallSpeed + kFallGain * (count_ + 1));
  if (game_.rules().kinds.dropFlickers) drop->gotoAndStop((count_ + 1) % 3 == 0 && count_ != 0 ? 2 : 1);
  if (Clip* hint = clip_->find("hd")) {
    const bool hinted = count_ < kHintedCatches;
    // The hand plays its arrival again wherever it comes in: back from unseen, or over a drop that starts again
    // somewhere else. So it pops in where it is, rather than ghosting up or leaping across.
    if (hinted && (hint->alpha() <= 0 || hint->x() != drop->x())) hint->gotoAndPlay(1);
    if (hinted) hint->setX(drop->x());
    hint->setAlpha(hint->alpha() + (hinted ? kHintFade : -kHintFade));
  }
  if (drop->y() > kFloor) judge();
}

void DropCatchStep::judge() {
  Clip& box = clip_->child("box");
  Clip& drop = clip_->child("d1");
  const Point judgedAt = drop.position();
  drop.setY(drop.y() - (kLift - kLiftLoss * count_));
  if (std::abs(box.x() - drop.x()) < game_.rules().kinds.catchReach) {
    ++count_;
    game_.sfx(game_.rules().kinds.catchSound, kGuard);
    if (count_ > best_) {
      best_ = count_;
      game_.bus().send(GameType::PROGRESS_STEP);
    }
    box.gotoAndStop(1 + count_);
    if (box.onLastFrame()) {
      drop.setY(kOutOfSight);
      dispose();
      game_.bus().send(GameType::MENU_CHANGE);
      return;
    }
  } else {
    game_.sfx(kMissSound, kGuard);
    count_ = std::max(0, count_ - 1);
    if (flash_) flash_->gotoAndPlay(1);
    box.gotoAndStop(1 + count_);
    if (auto* fall = dynamic_cast<MissedDrop*>(clip_->find("fall"))) {
      fall->missed(judgedAt, drop.currentFrame(), drop.x() - box.x());
    }
  }
  drop.setX(kLeftmost + kSpan * platform().chance().fraction());
}

void DropCatchStep::dispose() {
  hooks_.clear();
  clip_ = {};
}

}  // namespace ladle
