#include "scenes/dishes/spread_cake/cake_layers.h"

#include <array>

#include "scenes/dishes/spread_cake/growing_carry.h"

namespace ladle {
namespace {

constexpr int kStrokes = 4;
/// The jar is brought down beside the cake while the spoon by it waits to be taken.
constexpr int kJarDownTicks = 7;
constexpr Landing kJarLands{0, "jar_down", kJarDownTicks};
/// Each round is laid onto the cake from where it was let go, while the jar waits to be tapped. It is taken up at
/// 0.75, the size it lies on its plate by the screen's edge, as large as the plate there allows, and lies at 1.3 on a
/// cake built 1.3 times the size it is served at. On the way it grows a little as the finger brings it nearer the stand
/// and rises above the finger as it grows, so that it is seen lifted off the counter and carried over what lies on the
/// stand rather than through it; let go, it goes on growing as it is lifted over the cake, and is laid down at its full
/// size before the next thing to do is shown.
constexpr int kRoundDownTicks = 14;
constexpr double kPlatedRound = 0.75;
constexpr double kLaidRound = 1.3 * 1.3;
constexpr double kCarriedRound = kPlatedRound / kLaidRound;
/// The share of the way from its size on the plate to its size on the cake that the round has grown when the finger
/// brings it to the edge of the place where it is let go, which lies this share of the way from the plate to the
/// middle of the stand.
constexpr double kCarriedShare = 0.55;
constexpr double kCarriedGrowth = 1 + kCarriedShare * (kLaidRound / kPlatedRound - 1);
constexpr double kDropEdgeAlong = 0.45;
/// Let go below the top of the cake, a round is lifted this far above its place, clear of the layers beneath, and laid
/// down onto them.
constexpr double kRoundLiftedOver = 130;

/// The frames of one layer: its round, the spread in two sets of strokes, four nuts and three shakes of strands. A
/// step that only the first layer has is 0 in the others.
struct CakeLayer {
  int roundTap, roundCarry, jarTap;
  int jarCarry, spoonTap;
  std::array<int, 2> spoonFirst;
  int firstStrokes, firstPutDown;
  std::array<int, 2> spoonSecond;
  int secondStrokes, secondPutDown;
  int nutsTap, firstNutTap;
  std::array<int, 4> nuts;  ///< each carried, then the next tapped a frame later
  int shake;
  std::array<int, 2> pours;  ///< where a shake's pour ends
  std::array<int, 2> waits;  ///< where the next shake is awaited
  int shaken, doneTap;
  const char* laid;    ///< the clip the layer's round becomes on the cake
  double carriedRise;  ///< how far above the finger the round is drawn by the edge of the place where it is let go:
                       ///< enough that its underside passes over the stand, or over the nuts on the layer before
};

constexpr std::array<CakeLayer, 3> kLayers{{
    {1,  2,         3,         4,   5,   {6, 15},  29, 33, {34, 43}, 57, 0, 61, 63, {64, 66, 68, 70},
     72, {85, 100}, {86, 101}, 118, 119, "round0", 170},
    {120, 121,        122,        0,   0,   {123, 132}, 146, 0, {150, 159}, 173, 177, 179, 182, {183, 185, 187, 189},
     191, {204, 219}, {205, 220}, 237, 238, "round1",   235},
    {239, 240,        241,        0,   0,   {242, 252}, 266, 0, {270, 279}, 293, 297, 299, 302, {303, 305, 307, 309},
     311, {324, 339}, {325, 340}, 357, 358, "round2",   275},
}};

}  // namespace

void CakeLayers::tap() { gestures.tap("hit1", {.sound = "take_meat"}); }

void CakeLayers::tapOn(int frame) {
  at(frame, [this] { tap(); });
}

void CakeLayers::carryOn(int frame, const char* item, Cue sound) {
  at(frame, [this, item, sound] { gestures.carry(item, {.target = "hit2", .reach = Reach::Shape, .sound = sound}); });
}

void CakeLayers::strokes(int first, bool takesSpoon) {
  for (int stroke = 0; stroke < kStrokes; ++stroke) {
    at(first + stroke, [this, follows = takesSpoon && stroke == 0] {
      gestures.swipe({.sound = "Ca"});
      if (follows) gestures.follow("spoon_anim");
    });
  }
}

CakeLayers::CakeLayers(const Seed& seed) : Scene(seed) {
  for (const CakeLayer& layer : kLayers) {
    tapOn(layer.roundTap);
    at(layer.roundCarry, [this, rises = layer.carriedRise] {
      gestures.carry("sheet", {.target = "hit2", .reach = Reach::Shape, .sound = "put_meat", .then = [this] {
                                 landings_.letGo("sheet");
                                 roundRise_ = carriedRise(child("sheet"));
                                 growing_.clear();
                               }});
      growing_.clear();
      const Point from = child("sheet").position();
      const Point grown = from + (child("hit2").position() - from) * kDropEdgeAlong;
      growOnTheWay(growing_, child("sheet"), grown, kCarriedGrowth, rises);
    });
    at(layer.jarTap, [this, round = layer.laid] {
      landings_.land({0, round, kRoundDownTicks, {0, -roundRise_}, kCarriedRound, kRoundLiftedOver});
      roundRise_ = 0;
      tap();
    });
    if (layer.jarCarry) {
      at(layer.jarCarry, [this] {
        sounds.once("jar");
        gestures.carry("jar", {.target = "hit2", .reach = Reach::Shape, .then = [this] { landings_.letGo("jar"); }});
      });
      at(layer.spoonTap, [this] {
        landings_.land(kJarLands);
        tap();
      });
    }
    for (const auto& spoon : {layer.spoonFirst, layer.spoonSecond}) {
      for (const int frame : spoon) carryOn(frame, "spoon", "put_meat");
    }
    strokes(layer.firstStrokes, true);
    strokes(layer.secondStrokes, true);
    for (const int putDown : {layer.firstPutDown, layer.secondPutDown}) {
      if (putDown) at(putDown, [this] { gestures.letGo(); });
    }
    at(layer.nutsTap, [this] {
      gestures.letGo();
      gestures.tap("hit1", {.sound = "take_meat"});
    });
    tapOn(layer.firstNutTap);
    for (const int nut : layer.nuts) {
      carryOn(nut, "obj");
      tapOn(nut + 1);
    }
    at(layer.shake, [this] { gestures.shake({.stepSound = "Dao"}); });
    for (const int frame : layer.pours) at(frame, [this] { sounds.stop("Dao"); });
    stopAt({layer.waits[0], layer.waits[1]});
    at(layer.shaken, [this] {
      sounds.stop("Dao");
      gestures.finish();
    });
    tapOn(layer.doneTap);
  }
  // Into the oven, baked, and out again.
  for (const int frame : {375, 380, 427}) at(frame, [this] { gestures.swipe({.sound = "Ca"}); });
  at(376, [this] {
    sounds.once("oven_open");
    gestures.tap("hit1", {.sound = "take_meat"});
  });
  soundAt(377, "jar");
  at(381, [this] {
    sounds.once("oven_close");
    gestures.tap("hit1", {.sound = "take_meat"});
  });
  at(382, [this] { sounds.loop("oven_processing"); });
  at(422, [this] {
    sounds.stop("oven_processing");
    sounds.once("warning_beep");
    gestures.swipe({.sound = "Ca"});
  });
  at(423, [this] {
    sounds.once("oven_open");
    gestures.tap("hit1", {.sound = "take_meat"});
  });
  soundAt(424, "jar");
  at(428, [this] {
    sounds.once("oven_close");
    stop();
    host().showWin();
  });
}

}  // namespace ladle
