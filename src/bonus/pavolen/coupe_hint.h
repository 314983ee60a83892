#pragma once

#include "bonus/kit/catch_spot.h"
#include "display/hooks.h"

namespace ladle {

/// The toppings' hint: the coupe's ghost where it must be brought and the hand that brings it, answering the coupe
/// as every catching hint answers its catcher. While the screen's edge flashes for a cherry fallen past, the game is
/// showing the miss rather than waiting for the child, so the hint stays out of sight; once the flash is over it
/// comes in again from its first frame, as it does whenever it comes back.
class CoupeHint : public CatchSpot {
 public:
  explicit CoupeHint(const Seed& seed);

 private:
  void waitOutTheMiss();
  bool missShowing() const;

  Hooks waiting_{watch()};
};

}  // namespace ladle
