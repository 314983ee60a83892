#pragma once

#include "display/hooks.h"
#include "scenes/flow/scene.h"

namespace ladle {

/// Burger, step 4: meat through the mincer, seasoned by shaking, and mixed with strokes down either side of the bowl.
class MinceScene : public Scene {
 public:
  explicit MinceScene(const Seed& seed);

 private:
  void startMixing();
  void stroke(std::string_view done, std::string_view next);

  Hooks mixing_{watch()};
  bool begunRight_ = false;
  bool begunLeft_ = false;
  bool lastMove_ = false;
};

}  // namespace ladle
