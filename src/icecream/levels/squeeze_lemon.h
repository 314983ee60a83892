#pragma once

#include "icecream/awaited_movement.h"
#include "icecream/mini_game.h"

namespace ladle::icecream {

/// Squeeze the lemon over the bowl: two fingers that pinch in press it flat, and when it is flat its juice squirts
/// out. Five squeezes.
class MiniGameSqueezeLemon : public MiniGame {
 public:
  explicit MiniGameSqueezeLemon(Node& container);

  void upd() override;
  void mDown() override;
  void mUp() override { press_ = false; }

 private:
  void stateIntro();
  void stateGame();
  void stateAir();
  /// The lemon's hints: a pinch until the fingers have pinched in, then a hold.
  void showHints(bool waiting);

  bool airPhase_ = false;
  int lemonStep_ = 9;
  int lemonFrm_ = 0;
  bool press_ = false;
  bool playing_ = false;
  AwaitedMovement pinching_{*this, Movement::Pinch};
};

}  // namespace ladle::icecream
