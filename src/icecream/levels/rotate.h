#pragma once

#include "icecream/awaited_movement.h"
#include "icecream/mini_game.h"
#include "icecream/mix_circle.h"

namespace ladle::icecream {

/// Tilt and stir: tipping the device from side to side swirls the mix round the spoon until it sets. A sudden
/// change of the tilt is a step, and so is a steady turn towards the right.
class MiniGameRotate : public MiniGame {
 public:
  explicit MiniGameRotate(Node& container);

 protected:
  void stateFinal() override;

 private:
  void stateGame();
  void step();
  /// Shows the tilt that leads on: back to the left once the device leans far right, and the other way.
  void showHint(double accelX);

  MixCircle mixCircle_;
  double accelXLast_ = 0;
  AwaitedMovement tilt_{*this, Movement::Tilt};
};

}  // namespace ladle::icecream
