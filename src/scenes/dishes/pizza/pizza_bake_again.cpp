#include "scenes/dishes/pizza/pizza_bake_again.h"

#include <array>

namespace ladle {
namespace {

/// One cutter for each cut, taken up as the cut before is done.
constexpr std::array<const char*, 4> kCutters{"gensui", "gensui2", "gensui3", "gensui4"};
constexpr int kFirstCut = 112;

}  // namespace

PizzaBakeAgain::PizzaBakeAgain(const Seed& seed) : PizzaOven(seed, false) {
  at(111, [this] { gestures.tap("aa"); });
  for (int cut = 0; cut < static_cast<int>(kCutters.size()); ++cut) {
    at(kFirstCut + cut, [this, cut] {
      if (cut > 0) sounds.once("slice");
      gestures.follow(kCutters[cut]);
      gestures.swipe();
    });
  }
  soundAt(kFirstCut + static_cast<int>(kCutters.size()), "slice");
  winAt(117);
}

}  // namespace ladle
