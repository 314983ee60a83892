#pragma once

#include "icecream/mini_game.h"

namespace ladle::icecream {

/// Bake three waffles: batter goes into the iron and its lid shuts; swiping down again and again presses the lid,
/// and every moment it is held right down the waffle bakes a little more. Each waffle done, the lid opens, the waffle
/// goes onto the plate and the next batter goes in.
class MiniGameWaffleIron : public MiniGame {
 public:
  explicit MiniGameWaffleIron(Node& container);

 protected:
  void stateFinal() override;

 private:
  /// The iron's round to its shut lid: taking out the waffle before, if there is one, and pouring the batter.
  void stateIntro();
  void stateGame();
  void pressStep();
  /// Browns the waffle in the shut iron as far as the presses for this waffle have gone.
  void showBaking(Clip& iron);
  /// The iron one frame on; a waffle that it has lifted out lands on the plate.
  void ironOn();

  double frmPush_ = 0;
  double frmPushSpd_ = 0.1;
  double proNext_ = 0;
  int waffles_ = 0;
};

}  // namespace ladle::icecream
