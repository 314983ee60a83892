#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Burger, step 1: eight rashers laid on the baking paper one by one, then baked crisp in the oven.
class BaconScene : public Scene {
 public:
  explicit BaconScene(const Seed& seed);

 private:
  /// A tap on the tray picks it up; it then follows the finger until it is over the target.
  void carryTray(std::string_view tray, std::string_view target, Cue sound, std::string_view shownHint);
};

}  // namespace ladle
