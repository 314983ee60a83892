#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Burger, step 6: the patty fried on both sides under the gauge, and the burger built in a cut bun.
class BurgerCooking : public Scene {
 public:
  explicit BurgerCooking(const Seed& seed);

 private:
  void playGauge() { child("pan_progress").play(); }
  /// The gauge shows from the patty's arrival to the stove's switching off.
  void stopGauge() {
    if (Clip* gauge = find("pan_progress")) gauge->stop();
  }
};

}  // namespace ladle
