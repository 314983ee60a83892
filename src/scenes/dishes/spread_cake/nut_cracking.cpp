#include "scenes/dishes/spread_cake/nut_cracking.h"

#include <array>

namespace ladle {
namespace {

/// One nut: taken, carried into the jaws, cracked by a swipe, taken out and carried to the bowl.
struct Nut {
  int taken;
  int cracked;  ///< the frame that sounds the crack, after the swipe of the frame after the carry
  int out;
};
constexpr std::array<Nut, 5> kNuts{{{1, 8, 21}, {30, 37, 50}, {52, 58, 71}, {80, 87, 100}, {102, 109, 122}}};
constexpr int kPeels[] = {125, 135, 144, 153, 162};

}  // namespace

NutCracking::NutCracking(const Seed& seed) : Scene(seed) {
  for (const Nut& nut : kNuts) {
    at(nut.taken, [this] { gestures.tap("hit1", {.sound = "take_meat"}); });
    for (const int carried : {nut.taken + 1, nut.out + 1}) {
      at(carried, [this] { gestures.carry("nut", {.target = "hit2", .reach = Reach::Shape, .sound = "put_meat"}); });
    }
    at(nut.taken + 2, [this] { gestures.swipe(); });
    soundAt(nut.cracked, "crack");
    at(nut.out, [this] { gestures.tap("hit2", {.sound = "take_meat"}); });
  }
  for (const int peel : kPeels) {
    at(peel, [this] { gestures.swipe(); });
    soundAt(peel + 1, "shell");
  }
  winAt(169);
}

}  // namespace ladle
