#pragma once

#include "display/clip.h"
#include "display/hooks.h"
#include "scenes/flow/scene.h"

namespace ladle {

namespace icecream {
class Main;
}

/// Dish 8, the ice cream: its only cooking step hosts the ice-cream game, and moves on to the table when the game's
/// last level is done.
class IceCreamBegin : public Scene {
 public:
  explicit IceCreamBegin(const Seed& seed);

  /// Frees the game with the scene.
  void distory() override;

 private:
  void checkForEnd();
  void keepSoundButtonClear();

  Ref<icecream::Main> iceCreamMain_;
  Ref<Clip> clearedLogo_;
  Hooks polling_{watch()};
};

}  // namespace ladle
