#pragma once

#include "scenes/dishes/pizza/pizza_oven.h"

namespace ladle {

/// Pizza, step 5: baked in the oven, then its crust brushed with oil and parmesan poured over it.
class PizzaBake : public PizzaOven {
 public:
  explicit PizzaBake(const Seed& seed);

 private:
  void pouring(bool on);
};

}  // namespace ladle
