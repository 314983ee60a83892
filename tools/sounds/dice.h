#pragma once

#include <cmath>
#include <random>
#include <string_view>

#include "sounds/curve.h"

namespace ladle::sounds {

/// Chance seeded by a sound's name, so that an unchanged recipe renders the same every time. The standard
/// distributions are avoided because they differ from one library to the next.
class Dice {
 public:
  explicit Dice(std::string_view name) {
    std::seed_seq seed(name.begin(), name.end());
    engine_.seed(seed);
  }

  /// Above 0 and below 1.
  double fraction() { return (static_cast<double>(engine_()) + 0.5) / (std::mt19937::max() + 1.0); }
  /// Between `-reach` and `reach`.
  double within(double reach) { return reach * (2 * fraction() - 1); }
  /// A frequency between two others, every octave as likely as the next.
  double pitchBetween(double low, double high) { return low * std::pow(high / low, fraction()); }
  /// Seconds until the next of events that come at random, `rate` a second.
  double wait(double rate) { return -std::log(fraction()) / rate; }

  /// A curve that wanders between -1 and 1 and turns `rate` times a second.
  Curve wander(double rate, double seconds) {
    Curve curve{std::vector<double>(2 + static_cast<std::size_t>(rate * seconds))};
    for (double& point : curve.points) point = within(1);
    return curve;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace ladle::sounds
