#include "scenes/dishes/cheesecake/spray_can_lean.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "display/library/easing.h"
#include "display/lifetime.h"

namespace ladle {
namespace {

constexpr double kTilt = 16;              ///< degrees, clockwise: the nozzle dips toward the tin
constexpr double kLift = 34;              ///< in the can's own units, off the counter into the hand
constexpr double kLeanPerTick = 1.0 / 5;  ///< five frames to tip over, five to stand up again
constexpr int kLandingTicks = 6;          ///< how long the squash of being set down lasts
constexpr double kSquash = 0.07;          ///< how much flatter the can is at the deepest of it
constexpr double kShadowReach = 40;       ///< on the stage: further from home than this, the can casts no shadow there

}  // namespace

void leanWhileSpraying(Hooks& hooks, Clip& can, Point home) {
  // Both parts turn about the can's foot, where the timeline places them.
  const double foot = can.child("can").position().y;
  struct Pose {
    double lean = 0;  ///< 0 standing, 1 tipped over the tin
    int landing = kLandingTicks;
  };
  hooks.onTick([can = Ref<Clip>(can), foot, home, pose = std::make_shared<Pose>()] {
    auto& [lean, landing] = *pose;
    Clip* held = can.get();
    if (!held) return;
    Clip& jet = held->child("sprei_inside");
    Clip& body = held->child("can");
    Clip& grip = held->child("grip");
    const double wanted = jet.visible() ? 1 : 0;
    const double before = lean;
    lean = std::clamp(wanted, lean - kLeanPerTick, lean + kLeanPerTick);
    if (before > 0 && lean == 0) landing = 0;
    const double eased = Easing{}(lean);
    for (Clip* part : {&jet, &body, &grip}) {
      part->setRotation(kTilt * eased);
      part->setY(foot - kLift * eased);
    }
    grip.setAlpha(eased);
    // Set down, it gives a little at its foot and springs back.
    const double squash =
        landing < kLandingTicks ? kSquash * std::sin(std::numbers::pi * ++landing / kLandingTicks) : 0;
    body.setScale(1 + squash, 1 - squash);
    const double nearHome = std::max(0.0, 1 - distance(held->position(), home) / kShadowReach);
    held->child("can_shadow").setAlpha((1 - eased) * nearHome);
  });
}

}  // namespace ladle
