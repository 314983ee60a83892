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
constexpr Millis kPutDown = 140;       ///< quicker than the cup rises, so that it is gone before the cup moves off
constexpr Point kPutDownWay{50, 110};  ///< down and away from the cup, which rises up and to the left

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
  hooks_.clear();
  if (shown) {
    // A rise still on its way ends in the hand, so that the thing comes back there.
    Pose inHand = held->pose();
    inHand.x = inHand.y = inHand.rotation = 0;
    held->setPose(inHand);
    holder.setVisible(true);
    const auto alpha = [held = Ref<Clip>(held)](double value) {
      if (!held) return;
      Pose pose = held->pose();
      pose.alpha = value;
      held->setPose(pose);
    };
    hooks_.tween(held->alpha(), 1, kFade, alpha);
    return;
  }
  // Put aside, it is laid down out of the way as it fades, from wherever it is on its way, so that it neither jumps
  // nor is seen over what the hand takes up.
  const Pose start = held->pose();
  const auto putDown = [held = Ref<Clip>(held), start](double time) {
    if (!held) return;
    const double share = Easing{.curve = Easing::Curve::In}(time);
    Pose pose = held->pose();
    pose.x = start.x + (kPutDownWay.x - start.x) * share;
    pose.y = start.y + (kPutDownWay.y - start.y) * share;
    pose.alpha = start.alpha * (1 - time);
    held->setPose(pose);
  };
  hooks_.tween(0, 1, kPutDown, putDown, [holder = Ref<Clip>(holder)] {
    if (holder) holder->setVisible(false);
  });
}

}  // namespace ladle
