#include "scenes/flow/eating/held_picture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "display/library/easing.h"

namespace ladle {
namespace {

using Place = HeldPicture::Place;

constexpr std::string_view kHeld = "held";
constexpr std::string_view kShade = "shade";
constexpr Point kShadeUnder{90, 14};  ///< where the shadow lies from the part's origin, under its middle
constexpr double kShadeReach = 80;    ///< lifted this far off the cloth, it casts no shadow there
constexpr int kAfterTheSwing = -1;    ///< posed once the hand has swung this frame
constexpr int kRiseTicks = 10;        ///< soon in the hand, but seen on its way
constexpr double kLift = 70;          ///< how far above the straight way the arc rises at its middle
constexpr int kStabTicks = 6;
constexpr double kStabDepth = 22;  ///< how far the fork goes into the food

Place placeOf(const Clip& holder, const Clip& held) {
  const Point stage = held.toStage({});
  return {holder.parent() ? holder.parent()->toLocal(stage) : stage, held.rotation() + holder.rotation()};
}

/// Poses the part so that its origin lies at `place` in the holder's parent, turned there as it says, wherever the
/// holder is and however it leans.
void placeAt(const Clip& holder, Clip& held, Place place) {
  const Point local =
      holder.parent() ? holder.toLocal(holder.parent()->toStage(place.at)) : place.at - holder.position();
  Pose pose = held.pose();
  pose.x = local.x;
  pose.y = local.y;
  pose.rotation = place.turned - holder.rotation();
  held.setPose(pose);
}

/// The way from `from` to `to` at `time` (0 to 1), eased, rising above the straight way in its middle.
Place along(Place from, Place to, double time) {
  const double share = Easing{.curve = Easing::Curve::Smooth}(time);
  return {{from.at.x + (to.at.x - from.at.x) * share,
           from.at.y + (to.at.y - from.at.y) * share - kLift * std::sin(std::numbers::pi * time)},
          from.turned + (to.turned - from.turned) * share};
}

}  // namespace

void HeldPicture::travel(Clip& holder, Clip& held, int ticks, std::function<Place(const Clip& holder)> to,
                         bool toHand) {
  // In the hand the part sits at the holder's origin, which may have moved on with the finger this very tick; out of
  // it, the part is wherever it was last posed.
  const Place from = inHand_ ? placeOf(holder, held) : where_;
  hooks_.clear();
  inHand_ = false;
  const auto done = std::make_shared<int>(0);
  // The way runs in the holder's parent, so that neither the hand's moving on nor its swing throws the picture off.
  const auto pose = [this, holder = Ref<Clip>(holder), held = Ref<Clip>(held), from, to = std::move(to), ticks, toHand,
                     done] {
    if (!holder || !held || inHand_) return;
    const double time = std::min(1.0, static_cast<double>((*done)++) / ticks);
    where_ = along(from, to(*holder), time);
    placeAt(*holder, *held, where_);
    inHand_ = toHand && time >= 1;
  };
  pose();
  hooks_.onTick(pose, kAfterTheSwing);
}

void HeldPicture::lie(Clip& holder, Point lay) {
  Clip* held = holder.find(kHeld);
  if (!held) return;
  where_ = {lay, held->rotation()};
  lying_ = true;
  keepShade(holder, *held);
  // A way of a single tick from where it lies to there, with no arc: it stays.
  travel(
      holder, *held, 1, [lay = where_](const Clip&) { return lay; }, false);
}

void HeldPicture::rise(Clip& holder) {
  Clip* held = holder.find(kHeld);
  if (!held || !std::exchange(lying_, false)) return;
  travel(
      holder, *held, kRiseTicks,
      [](const Clip& hand) {
        return Place{hand.position(), hand.rotation()};
      },
      true);
}

void HeldPicture::keepShade(Clip& holder, Clip& held) {
  Clip* shade = holder.find(kShade);
  if (!shade) return;
  const auto pin = [holder = Ref<Clip>(holder), held = Ref<Clip>(held), shade = Ref<Clip>(shade), lay = where_] {
    if (!holder || !held || !shade) return;
    placeAt(*holder, *shade, {lay.at + kShadeUnder, 0});
    const double lifted = distance(placeOf(*holder, *held).at, lay.at);
    Pose pose = shade->pose();
    pose.alpha = std::clamp(1 - lifted / kShadeReach, 0.0, 1.0);
    shade->setPose(pose);
  };
  pin();
  // After the part has been posed this tick.
  shade_.onTick(pin, kAfterTheSwing - 1);
}

void HeldPicture::stab(Clip& holder) {
  Clip* held = holder.find(kHeld);
  if (!held || !inHand_) return;
  hooks_.clear();
  const auto done = std::make_shared<int>(0);
  // Down into the food and out again, in the hand's own frame, so that the stab goes the way the fork points.
  const auto pose = [held = Ref<Clip>(held), done] {
    if (!held || *done > kStabTicks) return;
    const double time = static_cast<double>((*done)++) / kStabTicks;
    Pose pose = held->pose();
    pose.x = 0;
    pose.y = kStabDepth * std::sin(std::numbers::pi * time);
    pose.rotation = 0;
    held->setPose(pose);
  };
  pose();
  hooks_.onTick(pose, kAfterTheSwing);
}

}  // namespace ladle
