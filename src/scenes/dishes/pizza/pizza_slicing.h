#pragma once

#include <string_view>

#include "display/hooks.h"
#include "scenes/dishes/pizza/knife_laid_away.h"
#include "scenes/flow/scene.h"

namespace ladle {

/// Pizza, step 3: eight toppings cut and sent into their bowl, then the sauce seasoned, poured and stirred, and the
/// cheese grated over it.
class PizzaSlicing : public Scene {
 public:
  explicit PizzaSlicing(const Seed& seed);

 private:
  void takeOnPress(std::string_view child);
  /// The item is in the finger until the finger passes over the drop area.
  void carryTo(std::string_view item, std::string_view target, bool centred = true);
  void stir();
  void grate();

  Hooks firstGrate_{watch()};
  KnifeLaidAway knifeAway_{watch()};
  bool graterPressed_ = false;
};

}  // namespace ladle
