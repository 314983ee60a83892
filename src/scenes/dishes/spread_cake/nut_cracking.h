#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Chocolate-spread cake, step 5: five hazelnuts cracked one by one, then peeled in the bowl.
class NutCracking : public Scene {
 public:
  explicit NutCracking(const Seed& seed);
};

}  // namespace ladle
