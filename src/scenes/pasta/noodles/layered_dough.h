#pragma once

#include "scenes/pasta/noodles/dough_scene.h"

namespace ladle {

/// Layered baked pasta, step 1: flour and milk go into the bowl, and rubbing works them into a smooth dough.
class LayeredDough : public DoughScene {
 public:
  explicit LayeredDough(const Seed& seed);
};

}  // namespace ladle
