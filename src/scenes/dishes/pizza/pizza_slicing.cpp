#include "scenes/dishes/pizza/pizza_slicing.h"

#include <array>
#include <utility>

namespace ladle {
namespace {

/// The toppings' cuts. A series whose last swipe, the one that sends the food out, does not follow straight on from
/// its cuts is two batches: the cuts, whose last is followed by one more "slice", and that swipe alone.
constexpr std::array<SwipeBatch, 11> kCuts{{
    {8, 5, "slice", "slice"},
    {14, 1, "slice"},
    {19, 5, "slice", "slice"},
    {25, 1, "slice"},
    {30, 3, "slice"},
    {38, 3, "slice"},
    {46, 3, "slice", nullptr},
    {54, 5, "slice"},
    {63, 3, "slice", "slice"},
    {67, 1, "slice"},
    {72, 4, "slice"},
}};
constexpr int kLateFoodOut = 50;  ///< the fifth food goes out a frame after its last swipe
constexpr int kAllCut = 76;       ///< the frame after the last swipe, when the knife is put down

constexpr int kTipLeft = 20;
constexpr int kTipRight = -20;

/// The stops of the seasoning, the first four a pouring stretch, and the shakes that end them.
constexpr std::array<int, 2> kShakeStops{113, 120};
constexpr std::array<int, 3> kShakePours{107, 114, 121};

constexpr std::array<int, 6> kStirSounds{181, 190, 199, 207, 215, 220};
constexpr int kStirred = 225;

constexpr int kMovesPerGrate = 10;
constexpr int kGrated = 291;

}  // namespace

PizzaSlicing::PizzaSlicing(const Seed& seed) : Scene(seed) {
  at(1, [this] { gestures.tap("aa"); });
  at(2, [this] {
    gestures.follow();
    play();
  });
  swipeBatches(kCuts);
  soundAt(kLateFoodOut, "food_out");
  at(kAllCut, [this] {
    gestures.letGo();
    knifeAway_.start(child("gensui"));
  });

  // The herbs, tipped in.
  at(87, [this] { takeOnPress("grass_hit"); });
  at(88, [this] {
    sounds.once(restarted("plates"));
    carryTo("grass2", "grass_hit");
  });
  at(89, [this] { gestures.tilt(kTipLeft); });
  soundAt(90, "Dao");
  at(102, [this] { sounds.stop("Dao"); });
  // The salt, opened, carried over and shaken.
  at(103, [this] { takeOnPress("bottle_hit"); });
  at(104, [this] {
    sounds.once("Do");
    takeOnPress("bottle_hit2");
  });
  at(105, [this] {
    sounds.once("take_meat");
    carryTo("bottle3", "grass_hit");
  });
  at(106, [this] { gestures.shake(); });
  for (const int frame : kShakePours) soundAt(frame, "Dao");
  for (const int frame : kShakeStops) {
    at(frame, [this] {
      sounds.stop("Dao");
      stop();
    });
  }
  at(127, [this] { sounds.stop("Dao"); });
  // The oil, uncapped and poured.
  at(128, [this] {
    gestures.end();
    takeOnPress("bottle_hit");
  });
  at(129, [this] {
    sounds.once("Do");
    takeOnPress("bottle_hit");
  });
  soundAt(130, "jar");
  at(131, [this] { takeOnPress("bottle_hit2"); });
  at(132, [this] {
    sounds.once("take_meat");
    gestures.tilt(kTipRight);
  });
  at(133, [this] { sounds.loop("Dao"); });
  at(151, [this] { sounds.stop("Dao"); });
  // The tomato sauce: its cap off, the bottle carried over and poured.
  at(156, [this] { takeOnPress("grass_hit"); });
  at(157, [this] {
    sounds.once(restarted("plates"));
    carryTo("cap", "grass_hit");
  });
  at(158, [this] {
    sounds.once("jar");
    takeOnPress("bottle_hit2");
  });
  at(159, [this] {
    sounds.once("take_meat");
    carryTo("bottle3", "grass_hit");
  });
  at(160, [this] {
    sounds.once("take_meat");
    gestures.tilt(kTipLeft);
  });
  at(161, [this] { sounds.loop("Yeti"); });
  at(177, [this] { sounds.stop("Yeti"); });
  // The spoon: in, round, and back.
  at(178, [this] { takeOnPress("spoon_hit"); });
  at(179, [this] {
    sounds.once("take_meat");
    carryTo("spoon", "grass_hit");
  });
  at(180, [this] { stir(); });
  for (const int frame : kStirSounds) soundAt(frame, "Spatula");
  at(kStirred, [this] {
    sounds.stop("Spatula");
    gestures.end();
    play();
  });
  at(226, [this] { carryTo("spoon", "grass_hit"); });
  // The cheese, grated over the bowl.
  at(247, [this] { takeOnPress("hit1"); });
  at(248, [this] { carryTo("aa", "bowl"); });
  at(249, [this] { takeOnPress("hit2"); });
  at(250, [this] { carryTo("cheese", "bowl", false); });
  at(251, [this] { grate(); });
  stopAt({259, 267, 275, 283});
  at(kGrated, [this] {
    gestures.end();
    firstGrate_.clear();
    sounds.once(restarted("Tan"));
    sounds.stop("gratingsound");
  });
  winAt(292);
}

void PizzaSlicing::takeOnPress(std::string_view child) { gestures.tap(child, {.sound = "take_meat"}); }

void PizzaSlicing::carryTo(std::string_view item, std::string_view target, bool centred) {
  gestures.carry(item, {.target = target, .reach = Reach::Shape, .centred = centred});
}

void PizzaSlicing::stir() { gestures.stir({.zone = "blend_hitbox", .tool = "spoon_blend", .box = "zone"}); }

void PizzaSlicing::grate() {
  gestures.stir({.zone = "slide_zone",
                 .tool = "cheese_anim",
                 .box = "grater_slide",
                 .movesPerStep = kMovesPerGrate,
                 .advance = Advance::PlayOn,
                 .stepSound = "gratingsound"});
  // Only the first press on the grater is heard by itself.
  firstGrate_.on(child("slide_zone"), events::kPress, [this] {
    if (!std::exchange(graterPressed_, true)) sounds.once("gratingsound");
  });
}

}  // namespace ladle
