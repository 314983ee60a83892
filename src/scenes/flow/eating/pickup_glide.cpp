#include "scenes/flow/eating/pickup_glide.h"

#include <cmath>
#include <numbers>

#include "display/library/easing.h"

namespace ladle {
namespace {

constexpr std::string_view kHeld = "held";
constexpr Millis kGlide = 360;  ///< about eleven frames: quick, but seen
constexpr double kLift = 70;    ///< how far above the straight way the arc rises at its middle

}  // namespace

void PickupGlide::start(Clip& holder, Point lay) {
  Clip* held = holder.find(kHeld);
  if (!held) return;
  const Point from = lay - holder.position();
  const double laid = held->rotation();
  const Easing easing{.curve = Easing::Curve::Out};
  hooks_.clear();
  const auto pose = [held = Ref<Clip>(held), from, laid, easing](double time) {
    if (!held) return;
    const double share = easing(time);
    const double lift = kLift * std::sin(std::numbers::pi * time);
    Pose pose = held->pose();
    pose.x = from.x * (1 - share);
    pose.y = from.y * (1 - share) - lift;
    pose.rotation = laid * (1 - share);
    held->setPose(pose);
  };
  pose(0);
  hooks_.tween(0, 1, kGlide, pose);
}

}  // namespace ladle
