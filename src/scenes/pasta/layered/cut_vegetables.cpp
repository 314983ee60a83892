#include "scenes/pasta/layered/cut_vegetables.h"

#include <array>

namespace ladle {
namespace {

/// The scrapes with the knife, ten moves each.
constexpr int kScrapes[] = {7, 27, 33, 51};
/// Where the knife cuts by itself, straight after a scrape or a cut.
constexpr int kKnifeAlone[] = {8, 28, 50};

constexpr std::array<SwipeBatch, 6> kCuts{{
    {13, 4, "slice"},                    // onion
    {34, 4, "slice", "food_out", true},  // carrot, after its second scrape
    {48, 2, "slice", nullptr},           // courgette, which the knife then cuts once more
    {52, 4, "slice", "food_out", true},  // and again after its scrape
    {66, 8, "slice"},                    // salami
    {84, 4, "slice"},                    // mozzarella
}};

}  // namespace

CutVegetables::CutVegetables(const Seed& seed) : Scene(seed) {
  at(2, [this] { gestures.follow(); });
  for (const int frame : kScrapes) at(frame, [this] { gestures.turn(); });
  for (const int frame : kKnifeAlone) soundAt(frame, "slice");
  swipeBatches(kCuts);
  winAt(93);
}

}  // namespace ladle
