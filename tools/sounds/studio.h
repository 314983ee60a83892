#pragma once

#include "sounds/instruments.h"
#include "sounds/recipe_book.h"

namespace ladle::sounds {

/// Turns recipes into finished sounds.
class Studio {
 public:
  Studio(const RecipeBook& book, const Instruments& instruments) : book_(book), instruments_(instruments) {}

  /// Throws when the recipe, or one that it uses, has a fault.
  Samples render(const std::string& name) const;

 private:
  /// What the layers of one recipe have in common.
  struct Take {
    Dice& dice;
    double loop = 0;  ///< Seconds, or 0.
    double bar = 0;   ///< Seconds; 0 unless the recipe is music, which is laid out in bars.
    int depth = 0;    ///< How many `use` keys lead here.
  };

  Samples mixLayers(Fields& recipe, const Take& take) const;
  Samples renderLayer(Fields& layer, const Take& take) const;
  Samples renderStroke(Fields& layer, const Take& take) const;

  const RecipeBook& book_;
  const Instruments& instruments_;
};

}  // namespace ladle::sounds
