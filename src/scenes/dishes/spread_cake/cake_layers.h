#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Chocolate-spread cake, step 6: three layers of cake, spread, nuts and cocoa built on the stand, and the cake baked.
class CakeLayers : public Scene {
 public:
  explicit CakeLayers(const Seed& seed);

 private:
  void tapOn(int frame);
  void carryOn(int frame, const char* item, Cue sound = {});
  void strokes(int first, bool takesSpoon);
};

}  // namespace ladle
