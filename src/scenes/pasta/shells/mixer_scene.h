#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Stuffed shells, step 4: four ingredients go into the blender, which whirrs them into the filling.
class MixerScene : public Scene {
 public:
  explicit MixerScene(const Seed& seed);
};

}  // namespace ladle
