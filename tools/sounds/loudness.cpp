/*
 * Measures a sound by its loudest short stretch, weighted roughly as the ear hears it, and scales
 * it to a wanted level.
 */
#include "sounds/loudness.h"

#include <algorithm>

#include "sounds/filter.h"

namespace ladle::sounds {
namespace {

constexpr double kWindow = 0.15;    // seconds
constexpr double kBassEdge = 120;   // hertz; a tablet gives little below it
constexpr double kKeenest = 3500;   // hertz; where hearing is sharpest
constexpr double kKeenBoost = 0.8;  // 5 dB

}  // namespace

// Keeps a running sum of squares over a ring of one window, swapping the oldest for the newest.
// The ring starts at zero and the divisor is the full window, so a sound shorter than that
// measures quieter.
double loudness(const Samples& sound) {
  Filter bass(kBassEdge), keen(kKeenest, 0.5);
  Samples powers(toSamples(kWindow));
  double sum = 0, greatest = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double heard = bass.highPass(sound[i]) + kKeenBoost * keen.bandPass(sound[i]);
    double& oldest = powers[i % powers.size()];
    sum += heard * heard - oldest;
    oldest = heard * heard;
    greatest = std::max(greatest, sum);
  }
  return toDecibels(std::sqrt(greatest / static_cast<double>(powers.size())));
}

double peak(const Samples& sound) {
  double greatest = 0;
  for (const double sample : sound) greatest = std::max(greatest, std::abs(sample));
  return toDecibels(greatest);
}

void setLoudness(Samples& sound, double decibels) { amplify(sound, fromDecibels(decibels - loudness(sound))); }

}  // namespace ladle::sounds
