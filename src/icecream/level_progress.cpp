/*
 * Keeps the level's progress as a percentage that never drops below zero, and lets the bar's shown
 * frame catch up with it a step at each update.
 */
#include "icecream/level_progress.h"

#include <algorithm>

namespace ladle::icecream {
namespace {

constexpr int kEasingShare = 5;

}  // namespace

void LevelProCtrl::upd() {
  if (!bar_) return;
  const int target = static_cast<int>(1 + levelPro_ / 100 * kFrames);
  const int current = bar_->currentFrame();
  if (current == target) return;
  const int way = target - current;
  // At half progress the target is frame 151: from frame 1 the way is 150, so the bar moves to 1 +
  // 30 + 1 = 32.
  int next = current + way / kEasingShare + (way > 0 ? 1 : -1);
  if (next != target) next = std::clamp(next, 1, kFrames);
  bar_->gotoAndStop(next);
}

void LevelProCtrl::proPlus() { levelPro_ = std::max(0.0, levelPro_ + levelProStep_); }

void LevelProCtrl::changeProStep(double step) {
  levelPro_ = 0;
  levelProStep_ = step;
}

// Only the shown frame goes back; the progress stays, so the next update eases towards it again.
void LevelProCtrl::reset() {
  if (bar_) bar_->gotoAndStop(1);
}

}  // namespace ladle::icecream
