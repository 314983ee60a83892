#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Chocolate-spread cake, step 3: the rounds of dough boiled in the pot and lifted out as the cake's layers.
class PotScene : public Scene {
 public:
  explicit PotScene(const Seed& seed);
};

}  // namespace ladle
