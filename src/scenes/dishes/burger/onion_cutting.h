#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Burger, step 2: an onion trimmed, turned, sliced and chopped, with the knife in hand throughout.
class OnionCutting : public Scene {
 public:
  explicit OnionCutting(const Seed& seed);
};

}  // namespace ladle
