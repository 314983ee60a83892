#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Stuffed shells, step 3: spinach, mozzarella, mushrooms and ham are cut for the filling.
class CutIngredients : public Scene {
 public:
  explicit CutIngredients(const Seed& seed);
};

}  // namespace ladle
