/*
 * Turns units of progress into a frame of the bar. A value moves the bar only once `setTotalStep`
 * has given a total other than 0; it then becomes a goal in per cent, and `moveToGoal` plays up to
 * that frame, or jumps there if the bar is already past it.
 */
#include "framework/progress_bar.h"

#include <algorithm>

#include "display/runtime.h"
#include "framework/bus.h"
#include "platform/log.h"

namespace ladle {

ProgressBar::ProgressBar(const Seed& seed, ProgressBarRules rules) : Clip(seed), rules_(std::move(rules)) {
  if (rules_.restsAtFirst) gotoAndStop(1);
  API::eventListener(rules_.game).add(GameType::MENU_CHANGE, hooks(), [this](const BusEvent& event) {
    if (event.dataType == "add" && currentStep_ != totalStep_) setCurrentStep(totalStep_);
  });
}

void ProgressBar::setCurrentStep(int units) {
  currentStep_ = units;
  if (rules_.logs) platform().log().note("[ProgressBar] current " + std::to_string(units));
  if (totalStep_ == kUnset || totalStep_ == 0) return;
  // Multiplying first keeps the integer division from dropping the fraction too early: 2 of 3
  // gives 200 / 3 = 66.
  goal_ = std::clamp(kFull * units / totalStep_, 0, kFull);
  moveToGoal();
}

void ProgressBar::setTotalStep(int units) {
  totalStep_ = units;
  if (rules_.logs) platform().log().note("[ProgressBar] total " + std::to_string(units));
  setCurrentStep(0);
}

void ProgressBar::moveToGoal() {
  // Frames count from 1, so a goal of 0 rests on frame 1.
  const int target = std::max(goal_, 1);
  // Drops the watch for an earlier goal, which would stop the clip short of a higher new one.
  moving_.clear();
  if (currentFrame() >= target) return gotoAndStop(target);
  play();
  moving_.onTick([this, target] {
    if (currentFrame() < target && !onLastFrame()) return;
    gotoAndStop(target);
    moving_.clear();
  });
}

}  // namespace ladle
