#pragma once

#include <string>
#include <string_view>

#include "display/clip.h"

namespace ladle {

/// How one game's progress bar differs from the others'.
struct ProgressBarRules {
  std::string game;           ///< whose bus it hears
  bool logs = false;          ///< notes each new value and total
  bool restsAtFirst = false;  ///< stands on its frame 1 until a value moves it
};

/// The bar of the current step: a clip of 100 frames whose frame k shows k per cent. It moves to its goal frame by
/// playing, so that it fills smoothly, and fills at once when a step ends with "add".
class ProgressBar : public Clip {
 public:
  static constexpr int kFull = 100;
  static constexpr int kUnset = -1;

  ProgressBar(const Seed& seed, ProgressBarRules rules);

  int currentStep() const { return currentStep_; }
  void setCurrentStep(int units);
  /// Also brings the current value back to 0.
  void setTotalStep(int units);
  int goal() const { return goal_; }

 private:
  void moveToGoal();

  ProgressBarRules rules_;
  int currentStep_ = 0;
  int totalStep_ = kUnset;
  int goal_ = 1;
  Hooks moving_{watch()};
};

}  // namespace ladle
