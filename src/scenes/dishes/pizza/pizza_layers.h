#pragma once

#include <string_view>

#include "scenes/flow/scene.h"

namespace ladle {

/// Pizza, step 4: the pan floured, the dough rolled out in it, the sauce poured, drawn over with ketchup and spread,
/// and the cheese, the toppings and the basil tipped on.
class PizzaLayers : public Scene {
 public:
  explicit PizzaLayers(const Seed& seed);

 private:
  /// The item is in the finger, by its middle, until the finger passes over the drop area.
  void carryTo(std::string_view item, std::string_view target);
  void tiltToPour(int degrees);
};

}  // namespace ladle
