#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Layered pasta, step 5 with sheets: the player taps one of the two ways of layering the dish, and the step holder
/// shows the assembly of that way.
class VariantChooser : public Scene {
 public:
  explicit VariantChooser(const Seed& seed);
};

}  // namespace ladle
