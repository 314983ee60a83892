/*
 * Filters sound one sample at a time, carrying two state values from each sample to the next.
 * Every output advances that state, so one filter should take each sample once, through one of the
 * three outputs.
 */
#pragma once

#include "sounds/samples.h"

namespace ladle::sounds {

/// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
 public:
  static constexpr double kFlat = 0.7071;  ///< The sharpness that gives no resonance.

  explicit Filter(double hertz = 1000, double q = kFlat) { tune(hertz, q); }

  // Leaves the state alone, so a sweep can retune between samples without a break in the sound.
  void tune(double hertz, double q = kFlat) {
    // The limit of 0.45 stays clear of half the sample rate, where the tangent runs to infinity.
    gain_ = std::tan(std::numbers::pi * std::fmin(hertz / kRate, 0.45));
    damping_ = 1 / q;
  }

  double lowPass(double input) { return step(input).low; }
  // The raw band peaks at q; the damping brings the peak back to 1.
  double bandPass(double input) { return step(input).band * damping_; }
  double highPass(double input) { return step(input).high; }

 private:
  struct Outputs {
    double low, band, high;
  };

  Outputs step(double input) {
    const double high = (input - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (damping_ + gain_));
    const double band = band_ + gain_ * high;
    const double low = low_ + gain_ * band;
    band_ = band + gain_ * high;
    low_ = low + gain_ * band;
    return {low, band, high};
  }

  double gain_ = 0, damping_ = 0;
  double band_ = 0, low_ = 0;
};

inline void cutAbove(Samples& sound, double hertz) {
  Filter filter(hertz);
  for (double& sample : sound) sample = filter.lowPass(sample);
}

inline void cutBelow(Samples& sound, double hertz) {
  Filter filter(hertz);
  for (double& sample : sound) sample = filter.highPass(sample);
}

}  // namespace ladle::sounds
