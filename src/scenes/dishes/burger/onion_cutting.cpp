#include "scenes/dishes/burger/onion_cutting.h"

#include <array>

namespace ladle {
namespace {

constexpr std::array<SwipeBatch, 4> kCuts{{
    {6, 2, "slice", "slice"},  // the two ends; the onion is turned after them
    {10, 4, "slice"},          // rings
    {24, 5, "slice"},          // pieces
    {41, 4, "slice"},          // chopped fine
}};

}  // namespace

OnionCutting::OnionCutting(const Seed& seed) : Scene(seed) {
  at(1, [this] { gestures.follow(); });
  swipeBatches(kCuts);
  at(9, [this] { gestures.turn(); });
  at(51, [this] {
    stop();
    gestures.letGo();
    host().showNext();
  });
}

}  // namespace ladle
