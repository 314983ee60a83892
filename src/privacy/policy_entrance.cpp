/*
 * Brings a screen's direct children in by shown offsets, leaving their real poses alone. A tick
 * player calls step with the age and settle at the end, while stop cuts this short and settles at
 * once.
 */
#include "privacy/policy_entrance.h"

#include "privacy/popup_motion.h"

namespace ladle {
namespace {

constexpr std::string_view kShade = "shade";
constexpr std::string_view kClose = "btnClose";

// The shade's motion lasts 7 ticks and the others 10, so the shade is fully in while the sheet
// still settles.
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
  // The screen may be taken down, or dropped with the game, while it still comes in: then nothing is touched.
  motion_.play(
      {screen}, kTicks, [&screen](int age) { step(screen, age); }, [&screen] { settle(screen); });
}

void PolicyEntrance::step(Node& screen, int age) {
  for (const auto& layer : screen.children()) layer->setShownOffset(entering(*layer, age));
}

void PolicyEntrance::stop(Node& screen) {
  // Stopped before settling, so that no later tick lays an offset on the layers again.
  motion_.stop();
  settle(screen);
}

void PolicyEntrance::settle(Node& screen) {
  for (const auto& layer : screen.children()) layer->setShownOffset({});
}

}  // namespace ladle
