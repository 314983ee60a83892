#include "scenes/dishes/cheesecake/assembly_scene.h"

#include <array>

#include "display/library/easing.h"
#include "scenes/dishes/cheesecake/spray_can_lean.h"

namespace ladle {
namespace {

constexpr int kSprayTicksPerStep = 8;
constexpr int kLastSprayFrame = 18;
constexpr Millis kCanGlide = 400;

/// Where a spoonful is taken, and the frame where the loaded spoon is carried to the tin.
struct Spoonful {
  int pickUp;
  int drop;
};

constexpr std::array<Spoonful, 10> kCream{{
    {28, 40},
    {52, 64},
    {76, 88},
    {100, 112},
    {124, 136},  // the first layer
    {341, 353},
    {365, 376},
    {387, 399},
    {410, 422},
    {434, 446},  // the second
}};
constexpr std::array<Spoonful, 8> kJam{{
    {163, 186},
    {193, 216},
    {223, 246},
    {253, 276},  // between the layers
    {506, 548},
    {555, 578},
    {585, 608},
    {615, 638},  // the glaze
}};

/// A biscuit is tapped on the plate on the first frame and carried into the tin on the next. The first layer's
/// biscuits are taken with a sound and step to the next frame; the second layer's quietly, and play on to it.
struct Biscuit {
  int tap;
  bool firstLayer;
};

constexpr std::array<Biscuit, 8> kBiscuits{{
    {19, true},
    {21, true},
    {23, true},
    {25, true},
    {332, false},
    {334, false},
    {336, false},
    {338, false},
}};

constexpr std::array kSpreads{147, 148, 149, 150, 458, 459, 460, 461};
constexpr std::array kSmoothings{284, 307, 330, 463, 486, 503};
/// The spoon waits on the counter to be tapped before each run of spoonfuls.
constexpr std::array kSpoonTaps{27, 162, 340, 505};

}  // namespace

AssemblyScene::AssemblyScene(const Seed& seed) : Scene(seed) {
  at(1, [this] {
    if (Clip* hint = find("tip2")) hint->setVisible(false);
    gestures.tap("sprei");
  });
  at(2, [this] {
    const Point home = child("sprei").position();
    gestures.hold({.tool = "sprei",
                   .zone = "spray_zone",
                   .jet = "sprei_inside",
                   .ticksPerStep = kSprayTicksPerStep,
                   .sound = "spray_2"});
    keepCanWithinReach(home);
    leanWhileSpraying(lean_, child("sprei"), home);
  });
  for (const Biscuit& biscuit : kBiscuits) {
    const bool firstLayer = biscuit.firstLayer;
    at(biscuit.tap, [this, firstLayer] {
      gestures.tap("pechenka",
                   {.sound = firstLayer ? Cue("slice") : Cue(), .playsOn = !firstLayer, .then = [this, firstLayer] {
                      if (firstLayer) nextFrame();
                    }});
    });
    at(biscuit.tap + 1, [this] {
      gestures.carry("pechenka",
                     {.target = "miska", .sound = "slice", .playsOn = false, .then = [this] { nextFrame(); }});
    });
  }
  for (const int frame : kSpoonTaps) {
    const bool stepsOne = frame == 27 || frame == 340;
    at(frame, [this, frame, stepsOne] {
      if (frame == 505) child("klub").play();
      gestures.tap("lozhka", {.playsOn = !stepsOne, .then = [this, stepsOne] {
                                if (stepsOne) nextFrame();
                              }});
    });
  }
  for (const Spoonful& spoonful : kCream) {
    at(spoonful.pickUp, [this] { takeWithSpoon("big_miska", "ketchup"); });
    at(spoonful.pickUp + 1, [this] { child("sp_cr").play(); });
    at(spoonful.drop, [this] { carryToTin("lozhka_mass", "ketchup"); });
    at(spoonful.drop + 1, [this] { child("sp_cr_2").play(); });
  }
  for (const Spoonful& spoonful : kJam) {
    // Jam is taken from the jar, or from the lid that lies beside it.
    at(spoonful.pickUp, [this] { takeWithSpoon("varenye", "slice", "krishka"); });
    at(spoonful.drop, [this] { carryToTin("lozh_with_var", "ketchup"); });
  }
  for (const int frame : kSpreads) {
    at(frame, [this] {
      gestures.swipe({.sound = "ketchup"});
      gestures.follow("lozhka");
    });
  }
  for (const int frame : kSmoothings) at(frame, [this] { gestures.swipe({.sound = "food_out"}); });
  winAt(646);
}

void AssemblyScene::keepCanWithinReach(Point home) {
  Clip& can = child("sprei");
  can_.clear();
  // Heard after the spray has let go of the can and put the hand that calls for it over it.
  can_.on(can, events::kRelease, [this, home] {
    // Once the tin is coated the can has gone, and the biscuits' frame must not ask for it.
    if (currentFrame() > kLastSprayFrame) return;
    const Clip& can = child("sprei");
    if (child("spray_zone").centredRect().surrounds(can.position())) return;
    const Point from = can.position();
    Clip* hand = find("tip2");
    const Point handAbove = hand ? hand->position() - from : Point{};
    // The hands wait for the can to be back.
    for (Clip* hint : {hand, find("tip")}) {
      if (hint) hint->setVisible(false);
    }
    glide_.clear();
    glide_.tween(
        0, 1, kCanGlide,
        [this, from, home](double time) { child("sprei").setPosition(from + (home - from) * Easing{}(time)); },
        [this, home, handAbove] {
          if (Clip* calling = find("tip2")) {
            calling->setPosition(home + handAbove);
            calling->setVisible(true);
          }
        });
  });
  // Taken again on the way, it goes with the finger.
  can_.on(can, events::kPress, [this] { glide_.clear(); });
}

void AssemblyScene::takeWithSpoon(const char* from, const char* sound, const char* orFrom) {
  gestures.carry("lozhka",
                 {.target = from, .orTarget = orFrom, .sound = sound, .then = [this] { gestures.follow("lozhka"); }});
}

void AssemblyScene::carryToTin(const char* spoon, const char* sound) {
  gestures.carry(spoon, {.target = "miska", .sound = sound, .then = [this, spoon] { gestures.follow(spoon); }});
}

}  // namespace ladle
