#pragma once

#include "scenes/dishes/pizza/pizza_oven.h"

namespace ladle {

/// Pizza, step 6: baked once more, and cut into eight slices with four strokes of the cutter.
class PizzaBakeAgain : public PizzaOven {
 public:
  explicit PizzaBakeAgain(const Seed& seed);
};

}  // namespace ladle
