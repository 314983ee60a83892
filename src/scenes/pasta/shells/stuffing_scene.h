#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Stuffed shells, step 5: the filling is piped into the shells two by two, and tomato sauce poured around them.
class StuffingScene : public Scene {
 public:
  explicit StuffingScene(const Seed& seed);
};

}  // namespace ladle
