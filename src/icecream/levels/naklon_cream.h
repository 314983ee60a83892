#pragma once

#include "icecream/awaited_movement.h"
#include "icecream/mini_game.h"

namespace ladle::icecream {

/// Pour the cream: tipping the device turns the carton over the bowl, and the cream flows while it is tipped far
/// enough. After a long pour the carton gulps and must be set upright before it pours again.
class MiniGameNaklonCream : public MiniGame {
 public:
  explicit MiniGameNaklonCream(Node& container);

 protected:
  void stateFinal() override;

 private:
  void stateGame();
  void pourUpdate(bool finishing);
  void stand(Clip& bg);
  void showHint(bool finishing, int bgFrame);

  AwaitedMovement tilt_{*this, Movement::Tilt};
  Point home_;  ///< where the jug stands upright
  int rot_ = 0;
  int rotMax_ = 70;
  bool tired_ = false;  ///< the jug has gulped and is not yet wound back upright
};

}  // namespace ladle::icecream
