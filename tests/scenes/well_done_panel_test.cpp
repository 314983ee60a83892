#include <set>
#include <string>

#include "display/runtime.h"
#include "shell/choices.h"
#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kPlatedDishes = 7;  ///< the ice cream, dish 8, stands in its glass instead

/// The clips placed directly in a symbol built with the player's present choices.
std::set<std::string> clipsIn(const char* symbol) {
  Owned<Clip> clip = createSymbol(symbol);
  std::set<std::string> clips;
  for (const auto& child : clip->children()) {
    if (const auto* placed = dynamic_cast<const Clip*>(child.get())) clips.emplace(placed->symbol());
  }
  return clips;
}

class WellDonePanel : public PlayingGame {};

TEST_F(WellDonePanel, ShowsTheChosenDishAsItIsServed) {
  for (int dish = 1; dish <= kPlatedDishes; ++dish) {
    choices().typeID = dish;
    EXPECT_TRUE(clipsIn("scenes/flow/made_dish").contains("served_" + std::to_string(dish))) << "dish " << dish;
  }
}

}  // namespace
}  // namespace ladle
