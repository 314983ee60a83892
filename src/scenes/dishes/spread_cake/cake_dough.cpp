#include "scenes/dishes/spread_cake/cake_dough.h"

#include <array>

#include "display/library/easing.h"
#include "display/runtime.h"

namespace ladle {
namespace {

constexpr int kTipToPour = -20;
constexpr int kMovesPerStage = 5;

/// Each egg: the frame where the box gives it, the egg that is carried on the next frame, and the egg that cracks over
/// the well after it.
struct Egg {
  int taken;
  const char* carried;
  const char* cracks;
};
constexpr std::array<Egg, 4> kEggs{
    {{81, "egg", "egg_crack0"}, {113, "egg2", "egg_crack1"}, {146, "egg3", "egg_crack2"}, {179, "egg3", "egg_crack3"}}};

/// The egg reaches its place over the well while it jiggles there, before its shell opens.
constexpr int kEggToWell = 4;
/// The dough drops into its bowl and settles there with a squash on the frame after.
constexpr Landing kDoughLands{275, "dough_in_bowl", 9, {0, 20}};
/// Whenever the finger lets the mixer go, it lowers itself into the middle of the bowl with its beaters in the
/// batter, rather than hanging in the air where the finger left it, and waits there for the finger to take it again.
constexpr Point kMixerInBowl{640, 470};
constexpr int kMixerToBowlTicks = 12;
constexpr int kMixerFirst = 214;
constexpr int kMixerPutDown = 255;

}  // namespace

CakeDough::CakeDough(const Seed& seed) : Scene(seed) {
  at(1, [this] { gestures.tap("flour_pack"); });
  at(2, [this] {
    sounds.once("take_meat");
    gestures.tilt(kTipToPour);
  });
  at(3, [this] { sounds.loop("Dao"); });
  at(44, [this] { sounds.stop("Dao"); });
  at(45, [this] { spreadByHand(); });
  for (const int frame : {46, 55, 61, 69}) {
    at(frame, [this] {
      stop();
      sounds.once("Dao");
      // A hint placed anew on this stop waits while the child's hand is still at work.
      showHand(rubbing_);
    });
  }
  at(79, [this] {
    spreading_.clear();
    gestures.end();
  });
  for (const Egg& egg : kEggs) {
    at(egg.taken, [this] {
      sounds.stop("Dao");
      gestures.tap("egg_hit");
    });
    at(egg.taken + 1, [this, &egg] {
      sounds.once("take_meat");
      gestures.carry(egg.carried, {.target = "bowl_hit", .reach = Reach::Shape, .sound = "egg", .then = [this, &egg] {
                                     landings_.letGo(egg.carried);
                                   }});
    });
    landings_.add({egg.taken + 2, egg.cracks, kEggToWell});
  }
  at(213, [this] { gestures.tap("mc"); });
  at(kMixerFirst, [this] {
    gestures.stir({.zone = "mixer_hit", .tool = "mixer", .movesPerStep = kMovesPerStage, .advance = Advance::PlayOn});
    mixing_.clear();
    mixing_.on(stage(), events::kRelease, [this] { mixerToBowl(); });
    mixing_.on(stage(), events::kPress, [this] { mixerMoves_.stop(); });
  });
  stopAt({223, 230, 238, 246});
  at(kMixerPutDown, [this] {
    mixing_.clear();
    mixerMoves_.stop();
    gestures.tap("dough");
  });
  at(274, [this] {
    sounds.once("take_meat");
    gestures.carry("hand_dough",
                   {.target = "dough_bowl", .reach = Reach::Shape, .then = [this] { landings_.letGo("hand_dough"); }});
  });
  landings_.add(kDoughLands);
  soundAt(284, "take_meat");
  nextAt(289);
}

void CakeDough::spreadByHand() {
  gestures.stir({.zone = "flour_spread",
                 .tool = "hand1",
                 .box = "flour_spread",
                 .movesPerStep = kMovesPerStage,
                 .advance = Advance::PlayOn});
  showHand(false);
  spreading_.on(child("flour_spread"), events::kMove, [this] { showHand(true); });
  // Lifted anywhere, the finger hands the flour back to the hint.
  spreading_.on(stage(), events::kRelease, [this] { showHand(false); });
}

void CakeDough::mixerToBowl() {
  Clip* mixer = find("mixer");
  if (!mixer) return;
  const Point from = mixer->position();
  mixerMoves_.play(
      {*mixer}, kMixerToBowlTicks,
      [mixer, from](int age) {
        mixer->setPosition(from + (kMixerInBowl - from) * Easing{}(1.0 * age / kMixerToBowlTicks));
      },
      [mixer] { mixer->setPosition(kMixerInBowl); });
}

void CakeDough::showHand(bool rubbing) {
  rubbing_ = rubbing;
  child("hand1").setVisible(rubbing);
  if (Clip* tip = find("tip")) tip->setVisible(!rubbing);
}

}  // namespace ladle
