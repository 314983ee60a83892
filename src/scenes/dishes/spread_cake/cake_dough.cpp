#include "scenes/dishes/spread_cake/cake_dough.h"

#include <array>

#include "display/library/easing.h"
#include "display/runtime.h"

namespace ladle {
namespace {

constexpr int kTipToPour = -20;
constexpr int kMovesPerStage = 5;

/// Let go over its bowl, the carried dough drops in from that very place over these frames; it settles with a squash on
/// the frame after, as the timeline has it.
constexpr int kLetGo = 275;
constexpr int kInBowl = 283;
/// Where the carried dough lies in its bowl: its picture there is the one the next step starts with.
constexpr Point kDoughInBowl{200, 510};

/// Each egg: the frame where the box gives it, and the egg that is carried on the next frame.
struct Egg {
  int taken;
  const char* carried;
};
constexpr std::array<Egg, 4> kEggs{{{81, "egg"}, {113, "egg2"}, {146, "egg3"}, {179, "egg3"}}};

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
      gestures.carry(egg.carried, {.target = "bowl_hit", .reach = Reach::Shape, .sound = "egg"});
    });
  }
  at(213, [this] { gestures.tap("mc"); });
  at(214, [this] {
    gestures.stir({.zone = "mixer_hit", .tool = "mixer", .movesPerStep = kMovesPerStage, .advance = Advance::PlayOn});
  });
  stopAt({223, 230, 238, 246});
  at(255, [this] { gestures.tap("dough"); });
  at(274, [this] {
    sounds.once("take_meat");
    gestures.carry("hand_dough", {.target = "dough_bowl", .reach = Reach::Shape});
  });
  atEach(kLetGo, kInBowl, [this] { dropDoughIntoBowl(); });
  soundAt(284, "take_meat");
  nextAt(289);
}

void CakeDough::dropDoughIntoBowl() {
  Node& dough = child("hand_dough");
  if (currentFrame() == kLetGo) letGoAt_ = dough.position();
  // Across, smoothly; down, faster as it falls.
  const double time = 1.0 * (currentFrame() - kLetGo + 1) / (kInBowl - kLetGo + 1);
  const Point way = kDoughInBowl - letGoAt_;
  dough.setPosition({letGoAt_.x + way.x * Easing{}(time), letGoAt_.y + way.y * Easing{Easing::Curve::In}(time)});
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

void CakeDough::showHand(bool rubbing) {
  rubbing_ = rubbing;
  child("hand1").setVisible(rubbing);
  if (Clip* tip = find("tip")) tip->setVisible(!rubbing);
}

}  // namespace ladle
