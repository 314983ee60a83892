/*
 * Opens with a tap on frame 1 and a follow gesture on frame 2, then hands a table of four swipe
 * batches to the base scene.
 */
#include "scenes/pasta/shells/cut_ingredients.h"

#include <array>

namespace ladle {
namespace {

constexpr std::array<SwipeBatch, 4> kBatches{{
    {8, 12, "slice"},  // spinach
    {33, 5, "slice"},  // mozzarella
    {49, 4, "slice"},  // mushrooms
    {65, 7, "slice"},  // ham
}};

}  // namespace

CutIngredients::CutIngredients(const Seed& seed) : Scene(seed) {
  at(1, [this] { gestures.tap("aa", {.sound = restarted("Tan")}); });
  at(2, [this] { gestures.follow(); });
  swipeBatches(kBatches);
  winAt(78);
}

}  // namespace ladle
