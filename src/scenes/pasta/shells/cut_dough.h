#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Stuffed shells, step 2: the dough is rolled and cut, and every piece is curled into a shell with a swipe.
class CutDough : public Scene {
 public:
  explicit CutDough(const Seed& seed);
};

}  // namespace ladle
