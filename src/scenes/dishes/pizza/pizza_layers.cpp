#include "scenes/dishes/pizza/pizza_layers.h"

#include <array>

namespace ladle {
namespace {

/// The device is turned this far to pour: positive to the left.
constexpr int kTipRight = -20;
constexpr int kTipLeft = 20;

constexpr std::array<int, 5> kRollingStrokes{27, 46, 66, 86, 106};
constexpr std::array<int, 3> kKetchupStrokes{174, 189, 212};
constexpr std::array<int, 8> kSpreadingSounds{230, 237, 244, 250, 256, 263, 269, 274};
constexpr int kSpread = 277;

/// A bowl tipped over the pizza: pressed, carried over, and poured by turning the device; its pour stops at `emptied`.
struct Topping {
  int pressed;
  int tipped;
  int emptied;
};
constexpr std::array<Topping, 3> kToppings{{{279, kTipRight, 300}, {301, kTipLeft, 323}, {324, kTipRight, 346}}};

}  // namespace

PizzaLayers::PizzaLayers(const Seed& seed) : Scene(seed) {
  // Flour over the pan.
  at(1, [this] { gestures.tap("flour_pack"); });
  at(2, [this] { carryTo("flour_pack", "doughHit"); });
  at(3, [this] { tiltToPour(kTipRight); });
  at(4, [this] { sounds.loop("Dao"); });
  at(22, [this] { sounds.stop("Dao"); });
  // The dough, laid in and rolled out.
  at(23, [this] { gestures.tap("dough_hit"); });
  at(24, [this] {
    sounds.once("take_meat");
    carryTo("dough2", "dough_hit2");
  });
  at(25, [this] {
    sounds.once("put_meat");
    gestures.tap("pin_hit");
  });
  for (const int stroke : kRollingStrokes) {
    at(stroke, [this] { gestures.swipe(); });
    soundAt(stroke + 1, "ketchup");
  }
  // The sauce, poured.
  at(146, [this] { gestures.tap("plate"); });
  at(147, [this] { carryTo("plate", "dough_hit2"); });
  at(148, [this] { tiltToPour(kTipLeft); });
  soundAt(149, "Dao");
  at(171, [this] { sounds.stop("Dao"); });
  // Ketchup drawn over it, and all spread with the spoon.
  at(172, [this] { gestures.tap("plate"); });
  at(173, [this] {
    sounds.once("take_meat");
    carryTo("ketch", "dough_hit");
  });
  for (const int stroke : kKetchupStrokes) {
    at(stroke, [this] { gestures.swipe(); });
    soundAt(stroke + 1, "ketchup2");
  }
  at(228, [this] { gestures.tap("plate"); });
  at(229, [this] { gestures.stir({.zone = "pizzaBlend", .tool = "spoon", .box = "blendRect"}); });
  for (const int frame : kSpreadingSounds) soundAt(frame, "ketchup2");
  at(kSpread, [this] {
    gestures.end();
    sounds.stop("ketchup2");
    play();
  });
  at(278, [this] { carryTo("spoon", "spoonHit"); });
  // Cheese, toppings and basil.
  for (const Topping& topping : kToppings) {
    at(topping.pressed, [this] { gestures.tap("plate"); });
    at(topping.pressed + 1, [this] { carryTo("plate", "dough_hit"); });
    at(topping.pressed + 2, [this, &topping] { tiltToPour(topping.tipped); });
    soundAt(topping.pressed + 3, "Dao");
    at(topping.emptied, [this] { sounds.stop("Dao"); });
  }
  winAt(347);
}

void PizzaLayers::carryTo(std::string_view item, std::string_view target) {
  gestures.carry(item, {.target = target, .reach = Reach::Shape});
}

void PizzaLayers::tiltToPour(int degrees) {
  sounds.once("take_meat");
  gestures.tilt(degrees);
}

}  // namespace ladle
