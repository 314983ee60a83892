#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Cheesecake, step 2: the jam jar's lid is rubbed loose, and the jar is warmed in the microwave.
class MicrowaveScene : public Scene {
 public:
  explicit MicrowaveScene(const Seed& seed);

 private:
  /// One move over the lid. Every third sets the scene and the lid turning, the next stops them again, so that the
  /// lid only comes loose while the finger keeps rubbing.
  void rubLid();
  void carryJar();

  int lidMoves_ = 0;
  int movesSinceClick_ = 0;
};

}  // namespace ladle
