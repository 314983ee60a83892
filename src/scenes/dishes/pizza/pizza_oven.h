#pragma once

#include "display/hooks.h"
#include "scenes/flow/scene.h"

namespace ladle {

/// The pizza's oven, shared by its two baking steps: the door swiped open, the pizza put in, the switch pressed, and
/// the oven opened again while the pizza is ready and before it burns. A burnt pizza is tried again with Reset, and
/// from the second burn on may be skipped. The step goes on from frame 111.
class PizzaOven : public Scene {
 public:
  enum class Pizza { Baking, Ready, Burnt };

  Pizza pizzaState() const { return pizzaState_; }
  int loseCount() const { return loseCount_; }

 protected:
  /// `jarHeard`: whether the jar clinks as the pizza goes in and comes out.
  PizzaOven(const Seed& seed, bool jarHeard);

 private:
  /// The pizza is pressed, then follows the finger until it passes over `pizzaHit`.
  void carryPizza();
  /// The pizza on the rack is drawn in front of the oven from the moment the door opens on it, so that, carried out,
  /// it comes out at the door rather than behind the oven's side; on the rack it lies wholly inside the opening.
  void bringPizzaForward();
  void openOven();
  void showButtons(bool reset, bool skip);
  /// After a burn one hand shows the way on: Reset's, and where Skip is offered, Skip's in its place a moment later.
  void turnHands(bool skipsTurn);
  void reset();
  void skip();

  Hooks buttons_{watch()};
  Hooks hands_{watch()};  ///< the hands' turn after a burn
  Pizza pizzaState_ = Pizza::Baking;
  int loseCount_ = 0;
};

}  // namespace ladle
