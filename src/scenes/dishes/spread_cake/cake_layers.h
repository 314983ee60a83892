#pragma once

#include "scenes/dishes/spread_cake/landing.h"
#include "scenes/flow/scene.h"

namespace ladle {

/// Chocolate-spread cake, step 6: three layers of cake, spread, nuts and sugar strands built on the stand, and the cake
/// baked.
class CakeLayers : public Scene {
 public:
  explicit CakeLayers(const Seed& seed);

 private:
  /// A tap on `hit1`, which takes things up.
  void tap();
  void tapOn(int frame);
  void carryOn(int frame, const char* item, Cue sound = {});
  void strokes(int first, bool takesSpoon);

  Landings landings_{*this};
  Hooks growing_{watch()};
  double roundRise_ = 0;  ///< how far above the finger the round was drawn as it was let go
};

}  // namespace ladle
