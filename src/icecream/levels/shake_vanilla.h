#pragma once

#include "icecream/awaited_movement.h"
#include "icecream/mini_game.h"

namespace ladle::icecream {

/// Shake the vanilla into the eggs: every moment of a shake of the device lets a drop fall.
class MiniGameShakeVanilla : public MiniGame {
 public:
  explicit MiniGameShakeVanilla(Node& container);

 protected:
  void stateFinal() override;

 private:
  void stateGame();

  AwaitedMovement shaking_{*this, Movement::Shake};
};

}  // namespace ladle::icecream
