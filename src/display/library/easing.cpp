/*
 * Turns the time that has passed into the share of a change that is done. Time is clamped first,
 * so running past either end holds the end value. Apart from the wave and the sine, the curves
 * start at exactly 0 and end at 1.
 */
#include "display/library/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace ladle {
namespace {

double bounce(double t) {
  constexpr double kFall = 0.55, kFirstHopEnd = 0.85, kFirstHop = 0.12, kSecondHop = 0.03;
  // A parabola that is 0 at both ends and 1 midway. At t = 0.7 the first hop is at its height, so
  // the bounce stands at 1 - 0.12 = 0.88.
  const auto hop = [t](double from, double to) { return 4 * (t - from) * (to - t) / ((to - from) * (to - from)); };
  if (t < kFall) return t * t / (kFall * kFall);
  return 1 - (t < kFirstHopEnd ? kFirstHop * hop(kFall, kFirstHopEnd) : kSecondHop * hop(kFirstHopEnd, 1));
}

}  // namespace

std::optional<Easing::Curve> Easing::curveNamed(std::string_view name) {
  using enum Curve;
  static constexpr std::pair<std::string_view, Curve> kCurves[] = {
      {"linear", Linear}, {"smooth", Smooth}, {"in", In},     {"out", Out},
      {"back", Back},     {"bounce", Bounce}, {"wave", Wave}, {"sine", Sine}};
  for (const auto& [known, curve] : kCurves) {
    if (known == name) return curve;
  }
  return std::nullopt;
}

double Easing::operator()(double time) const {
  constexpr double kOvershoot = 1.7;
  const double t = std::clamp(time, 0.0, 1.0);
  const double left = 1 - t;
  // The remainder brings a whole number of turns back to 0, so a wave or sine ends exactly where
  // it began.
  const double turns = std::fmod(t * times, 1) * 2 * std::numbers::pi;
  switch (curve) {
    case Curve::Linear: return t;
    case Curve::Smooth: return t * t * (3 - 2 * t);
    case Curve::In: return t * t;
    case Curve::Out: return 1 - left * left;
    // Halfway, this gives 1 - 0.25 * (2.7 * 0.5 - 1.7) = 1.0875, past the goal.
    case Curve::Back: return t == 0 ? 0 : 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case Curve::Bounce: return bounce(t);
    case Curve::Wave: return (1 - std::cos(turns)) / 2;
    case Curve::Sine: return std::sin(turns);
  }
  return t;
}

}  // namespace ladle
