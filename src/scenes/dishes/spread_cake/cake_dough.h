#pragma once

#include "display/hooks.h"
#include "display/tick_player.h"
#include "scenes/dishes/spread_cake/landing.h"
#include "scenes/flow/scene.h"

namespace ladle {

/// Chocolate-spread cake, step 1: flour poured and spread, four eggs cracked in, beaten to a dough and set aside.
class CakeDough : public Scene {
 public:
  explicit CakeDough(const Seed& seed);

 private:
  /// The flour is spread by one hand at a time: the moving hint until the finger rubs, then the child's own hand.
  void spreadByHand();
  void showHand(bool rubbing);
  /// Lowers the let-go mixer into the bowl.
  void mixerToBowl();

  Hooks spreading_{watch()};
  bool rubbing_ = false;
  Landings landings_{*this};
  Hooks mixing_{watch()};
  TickPlayer mixerMoves_{watch()};
};

}  // namespace ladle
