#include "scenes/flow/eating/held_picture.h"

#include <cmath>
#include <numbers>

#include "display/library/easing.h"

namespace ladle {
namespace {

constexpr std::string_view kHeld = "held";
constexpr Millis kRise = 240;  ///< about seven frames: in the hand at once, but seen on its way
constexpr double kLift = 70;   ///< how far above the straight way the arc rises at its middle
constexpr Millis kFade = 200;
constexpr int kAfterTheSwing = -1;     ///< pinned once the hand has swung this frame
constexpr Millis kPutDown = 140;       ///< quicker than the cup rises, so that it is gone before the cup moves off
constexpr Point kPutDownWay{50, 110};  ///< down and away from the cup, which rises up and to the left

/// Poses the part so that its origin lies at `at` in the holder's parent, turned there by `turned`, wherever the
/// holder is and however it leans.
void placeAt(const Clip& holder, Clip& held, Point at, double turned) {
  const Point local = holder.parent() ? holder.toLocal(holder.parent()->toStage(at)) : at - holder.position();
  Pose pose = held.pose();
  pose.x = local.x;
  pose.y = local.y;
  pose.rotation = turned - holder.rotation();
  held.setPose(pose);
}

}  // namespace

void HeldPicture::rise(Clip& holder, Point lay) {
  Clip* held = holder.find(kHeld);
  if (!held) return;
  if (!risen_) {
    lay_ = lay;
    laid_ = held->rotation();
    risen_ = true;
  }
  const double laid = laid_;
  hooks_.clear();
  // The way runs in the holder's parent, from where the thing lay to where the hand is now, so that neither the
  // hand's moving on nor its swing throws the picture off it.
  const auto pose = [holder = Ref<Clip>(holder), held = Ref<Clip>(held), lay, laid](double time) {
    if (!holder || !held) return;
    const double share = Easing{.curve = Easing::Curve::Out}(time);
    const Point hand = holder->position();
    const Point along{lay.x + (hand.x - lay.x) * share,
                      lay.y + (hand.y - lay.y) * share - kLift * std::sin(std::numbers::pi * time)};
    placeAt(*holder, *held, along, laid * (1 - share) + holder->rotation() * share);
  };
  pose(0);
  hooks_.tween(0, 1, kRise, pose);
}

void HeldPicture::lieDown(Clip& holder) {
  Clip* held = holder.find(kHeld);
  if (!held || !risen_) return holder.setVisible(true);
  hooks_.clear();
  holder.setVisible(true);
  const auto pin = [holder = Ref<Clip>(holder), held = Ref<Clip>(held), lay = lay_, laid = laid_] {
    if (holder && held) placeAt(*holder, *held, lay, laid);
  };
  pin();
  hooks_.onTick(pin, kAfterTheSwing);
  hooks_.tween(0, 1, kFade, [held = Ref<Clip>(held)](double value) {
    if (!held) return;
    Pose pose = held->pose();
    pose.alpha = value;
    held->setPose(pose);
  });
}

void HeldPicture::putAside(Clip& holder) {
  Clip* held = holder.find(kHeld);
  if (!held) return holder.setVisible(false);
  hooks_.clear();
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
