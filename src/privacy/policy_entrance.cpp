#include "privacy/policy_entrance.h"

#include "privacy/popup_motion.h"

namespace ladle {
namespace {

constexpr std::string_view kShade = "shade";
constexpr std::string_view kClose = "btnClose";

Pose entering(const Node& layer, int age) {
  static const Motion fade = popupMotion({.alpha = 0}, PolicyEntrance::kShadeTicks, Easing::Curve::Out);
  static const Motion rise =
      popupMotion({.y = PolicyEntrance::kRise, .alpha = 0}, PolicyEntrance::kRiseTicks, Easing::Curve::Back);
  static const Motion swell = popupMotion({.y = PolicyEntrance::kRise,
                                           .scaleX = PolicyEntrance::kCloseFrom,
                                           .scaleY = PolicyEntrance::kCloseFrom,
                                           .alpha = 0},
                                          PolicyEntrance::kRiseTicks, Easing::Curve::Back);
  if (layer.name() == kShade) return fade.arriving(age);
  if (layer.name() == kClose) return swell.arriving(age);
  return rise.arriving(age);
}

}  // namespace

void PolicyEntrance::enter(Node& screen) {
  ticks_.clear();
  age_ = 0;
  step(screen);
  // The screen may be taken down, or dropped with the game, while it still comes in: then nothing is touched.
  ticks_.onTick([this, shown = Ref<Node>(&screen)] {
    if (!shown) return ticks_.clear();
    ++age_;
    if (age_ < kTicks) return step(*shown);
    stop(*shown);
  });
}

void PolicyEntrance::step(Node& screen) const {
  for (const auto& layer : screen.children()) layer->setShownOffset(entering(*layer, age_));
}

void PolicyEntrance::stop(Node& screen) {
  ticks_.clear();
  for (const auto& layer : screen.children()) layer->setShownOffset({});
}

}  // namespace ladle
