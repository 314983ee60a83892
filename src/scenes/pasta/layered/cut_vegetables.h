#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Layered pasta, step 3: the knife in hand peels and cuts onion, carrot, courgette, salami and mozzarella for the
/// layers, and each is tipped into the bowl.
class CutVegetables : public Scene {
 public:
  explicit CutVegetables(const Seed& seed);
};

}  // namespace ladle
