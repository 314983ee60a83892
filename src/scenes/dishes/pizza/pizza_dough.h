#pragma once

#include <string_view>

#include "scenes/flow/scene.h"

namespace ladle {

/// Pizza, step 1: flour, yeast, salt and water carried to the bowl and poured or shaken in, then kneaded in three
/// strokes.
class PizzaDough : public Scene {
 public:
  explicit PizzaDough(const Seed& seed);

 private:
  /// The item follows the finger, at the distance it was pressed, until the finger passes over the bowl.
  void carryToBowl(std::string_view item);
  void tiltToPour(int degrees);
};

}  // namespace ladle
