#include "scenes/flow/eating/held_picture.h"

#include <cmath>
#include <numbers>

#include "display/library/easing.h"

namespace ladle {
namespace {

constexpr std::string_view kHeld = "held";
constexpr Millis kRise = 360;  ///< about eleven frames: quick, but seen
constexpr double kLift = 70;   ///< how far above the straight way the arc rises at its middle
constexpr Millis kFade = 200;

}  // namespace

void HeldPicture::rise(Clip& holder, Point lay) {
  Clip* held = holder.find(kHeld);
  if (!held) return;
  const Point from = lay - holder.position();
  const double laid = held->rotation();
  hooks_.clear();
  const auto pose = [held = Ref<Clip>(held), from, laid](double time) {
    if (!held) return;
    const double share = Easing{.curve = Easing::Curve::Out}(time);
    Pose pose = held->pose();
    pose.x = from.x * (1 - share);
    pose.y = from.y * (1 - share) - kLift * std::sin(std::numbers::pi * time);
    pose.rotation = laid * (1 - share);
    held->setPose(pose);
  };
  pose(0);
  hooks_.tween(0, 1, kRise, pose);
}

void HeldPicture::fade(Clip& holder, bool shown) {
  Clip* held = holder.find(kHeld);
  if (!held) return holder.setVisible(shown);
  // A rise still on its way ends in the hand, so that the thing comes back there.
  hooks_.clear();
  Pose inHand = held->pose();
  inHand.x = inHand.y = inHand.rotation = 0;
  held->setPose(inHand);
  if (shown) holder.setVisible(true);
  const auto alpha = [held = Ref<Clip>(held)](double value) {
    if (!held) return;
    Pose pose = held->pose();
    pose.alpha = value;
    held->setPose(pose);
  };
  hooks_.tween(held->alpha(), shown ? 1 : 0, kFade, alpha, [holder = Ref<Clip>(holder), shown] {
    if (holder && !shown) holder->setVisible(false);
  });
}

}  // namespace ladle
