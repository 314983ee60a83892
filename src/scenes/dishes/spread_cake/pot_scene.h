#pragma once

#include "scenes/dishes/spread_cake/landing.h"
#include "scenes/flow/scene.h"

namespace ladle {

/// Chocolate-spread cake, step 3: the rounds of dough boiled in the pot and lifted out as the cake's layers.
class PotScene : public Scene {
 public:
  explicit PotScene(const Seed& seed);

 private:
  Landings landings_{*this};
};

}  // namespace ladle
