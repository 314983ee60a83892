#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Layered pasta, step 6: the dish goes into the oven, bakes, and comes out golden.
class OvenScene : public Scene {
 public:
  explicit OvenScene(const Seed& seed);
};

/// The baked dish as it was built: tubes, or sheets with mozzarella or with courgette.
class AssembledDish : public Clip {
 public:
  explicit AssembledDish(const Seed& seed);
};

}  // namespace ladle
