#pragma once

#include <string_view>

#include "scenes/flow/scene.h"

namespace ladle {

/// Pizza, step 2: mushrooms fried in oil and turned with the tongs, then tomatoes scalded in the pot and lifted out
/// with the strainer.
class PizzaPan : public Scene {
 public:
  explicit PizzaPan(const Seed& seed);

 private:
  /// The item is in the finger, by its middle, until the finger is inside the target's rectangle.
  void carryInto(std::string_view item, std::string_view target, Cue sound = {});
  /// The tomatoes' plate is pressed, then follows the finger to the pot; its shadow goes from the counter as it is
  /// taken up.
  void pickUpPlate();
};

}  // namespace ladle
