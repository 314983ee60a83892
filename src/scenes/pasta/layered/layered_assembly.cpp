#include "scenes/pasta/layered/layered_assembly.h"

namespace ladle {
namespace {

// Stops of a storey, from its first frame.
constexpr int kPress = 4;
constexpr int kFirstLadle = 5;
constexpr int kSecondLadle = 16;
constexpr int kSpread = 28;

/// Counted moves of the grating, each a frame; the scene ends two frames after.
constexpr int kGratingSteps = 39;
constexpr int kEndAfterGrating = 2;
/// The frame that the spread sauce rests on.
constexpr int kSpreadRests = 19;

constexpr const char* kGratingSound = "gratingsound";

}  // namespace

LayeredAssembly::LayeredAssembly(const Seed& seed, const AssemblyPlan& plan) : Scene(seed) {
  for (const int first : plan.storeys) armStorey(first, plan);
  for (const int frame : plan.lastDrops) {
    if (frame > 0) at(frame, [this] { gestures.drop("aa"); });
  }
  armGrating(plan.grating);
}

void LayeredAssembly::armStorey(int first, const AssemblyPlan& plan) {
  at(first, [this] { gestures.drop("aa"); });
  at(first + kPress,
     [this] { gestures.tap("aa", {.sound = restarted("Tan"), .showsPressed = true, .follower = Follower::LetGo}); });
  for (const int ladle : {kFirstLadle, kSecondLadle}) {
    at(first + ladle, [this] { gestures.carry(kFollowerName, {.target = "aa"}); });
  }
  if (plan.spreads) {
    at(first + kSpread, [this] { gestures.knob({.toLastFrame = true, .restsOn = kSpreadRests}); });
  }
  at(first + kSpread + (plan.spreads ? 1 : 0), [this, topping = plan.topping] { gestures.drop(topping); });
}

void LayeredAssembly::armGrating(int first) {
  at(first, [this] {
    gestures.stir({.zone = "g", .tool = "cheese_anim", .box = "grater_slide", .loopInside = kGratingSound});
  });
  at(first + kGratingSteps, [this] {
    gestures.end();
    sounds.stop(kGratingSound);
    play();
  });
  winAt(first + kGratingSteps + kEndAfterGrating);
}

}  // namespace ladle
