#pragma once

#include "display/hooks.h"
#include "icecream/mini_game.h"
#include "icecream/mix_circle.h"

namespace ladle::icecream {

/// Tilt and stir: tipping the device from side to side swirls the mix round the spoon until it sets. A sudden
/// change of the tilt is a step, and so is a steady turn towards the right.
class MiniGameRotate : public MiniGame {
 public:
  explicit MiniGameRotate(Node& container);

 private:
  void stateGame();
  void step();
  /// Asks the device for its tilt while the level shows and still counts it, and only then.
  void askForTilt();
  /// Shows the tilt that leads on: back to the left once the device leans far right, and the other way.
  void showHint(double accelX);

  MixCircle mixCircle_;
  double accelXLast_ = 0;
  Hooks ticking_;
  Hooks tilting_;
  bool asking_ = false;
};

}  // namespace ladle::icecream
