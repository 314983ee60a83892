#pragma once

#include "scenes/dishes/spread_cake/landing.h"
#include "scenes/flow/scene.h"

namespace ladle {

/// Chocolate-spread cake, step 2: the dough is rolled into a long sheet by the machine, pull by pull.
class DoughSheet : public Scene {
 public:
  explicit DoughSheet(const Seed& seed);

 private:
  Landings landings_{*this};
};

}  // namespace ladle
