#pragma once

#include <string_view>

namespace ladle {

/// What the player has chosen so far. Timelines read the same values by name, through `by` and `shows`.
struct Choices {
  int typeID = 3;    ///< the dish, 1 to 8
  int pastaID = 1;   ///< the pasta shape
  int mainID = 0;    ///< the variant of dish 2; 0 until one is chosen
  int dieID = 1;     ///< the plate
  int beiID = 1;     ///< the cup
  int tongID = 1;    ///< the third thing on the table
  int playerID = 1;  ///< who eats
  int pingID = 1;    ///< the colour of the dough or the cream

  /// Throws for a name that is no choice.
  int named(std::string_view name) const;
  /// The dish, its variant and the colour stay.
  void resetForReplay() { pastaID = dieID = beiID = tongID = playerID = 1; }
};

Choices& choices();

}  // namespace ladle
