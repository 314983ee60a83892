#include "scenes/dishes/pizza/pizza_bake.h"

#include <array>

namespace ladle {
namespace {

constexpr std::array<int, 7> kStrokes{143, 152, 161, 170, 179, 188, 197};
constexpr int kBrushDipped = 2;  ///< the frame of `brush` that is oiled
/// Each pour runs from the frame after a move over the pizza to the next frame that waits for one.
constexpr std::array<int, 5> kPours{207, 225, 243, 261, 279};
constexpr std::array<int, 4> kPoursEnd{224, 242, 260, 278};

}  // namespace

PizzaBake::PizzaBake(const Seed& seed) : PizzaOven(seed, true) {
  at(111, [this] { gestures.tap("jar", {.sound = "take_meat"}); });
  at(112, [this] {
    sounds.once("jar");
    gestures.carry("cap", {.target = "capHit", .reach = Reach::Shape});
  });
  at(113, [this] { gestures.tap("brush", {.sound = "take_meat"}); });
  // The brush comes out of the jar oiled, and stays in hand for the strokes.
  at(114, [this] {
    gestures.carry("brush", {.target = "brushHit", .reach = Reach::Shape, .then = [this] {
                               child("brush").gotoAndStop(kBrushDipped);
                               gestures.follow("brush");
                             }});
  });
  soundAt(115, "ketchup2");
  for (const int stroke : kStrokes) {
    at(stroke, [this] { gestures.moveOver("hit"); });
    soundAt(stroke + 1, "dough");
  }
  at(204, [this] { gestures.tap("bowl", {.sound = "take_meat"}); });
  at(206, [this] {
    pouring(false);
    gestures.moveOver("hit");
  });
  for (int pour = 0; pour < static_cast<int>(kPours.size()); ++pour) {
    at(kPours.at(pour), [this, pour] {
      sounds.once("Dao");
      pouring(true);
      // What is left in the bowl rests full on its frame 1; each pour takes it a frame on, and the last empties it.
      child("bowl.tip.heap").gotoAndStop(pour + 2);
    });
  }
  for (const int frame : kPoursEnd) {
    at(frame, [this] {
      sounds.stop("Dao");
      pouring(false);
      gestures.moveOver("hit");
    });
  }
  at(284, [this] { sounds.stop("Dao"); });
  winAt(300);
}

void PizzaBake::pouring(bool on) {
  Clip& bowl = child("bowl");
  bowl.child("spill").setVisible(on);
  // Between pours the bowl stands upright.
  on ? bowl.play() : bowl.gotoAndStop(1);
}

}  // namespace ladle
