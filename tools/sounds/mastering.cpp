#include "sounds/mastering.h"

#include <algorithm>

#include "sounds/filter.h"
#include "sounds/loudness.h"

namespace ladle::sounds {
namespace {

constexpr double kRumble = 55;          // hertz
constexpr double kShrill = 8500;        // hertz
constexpr double kSilence = -48;        // decibels below the peak
constexpr double kCeiling = -4;         // decibels; leaves room for the encoder's overshoot
constexpr double kLimiterTime = 0.002;  // seconds for the gain to recover by one full step
constexpr double kLeadIn = 0.003;       // seconds of silence, in which the encoder's pre-echo dies
constexpr double kSeamSearch = 0.02;    // seconds

/// Parallel echoes for the tail, then all-pass stages that smear them. The delays, in seconds, share no factor.
void addRoom(Samples& sound, double amount, double decay) {
  sound.resize(sound.size() + toSamples(decay));
  Samples wet(sound.size());
  for (const double delay : {0.0191, 0.0233, 0.0271, 0.0307, 0.0353, 0.0397, 0.0431, 0.0479}) {
    const double feedback = fromDecibels(-60 * delay / decay);
    Samples line(toSamples(delay));
    double dulled = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
      double& slot = line[i % line.size()];
      dulled = std::lerp(dulled, slot, 0.55);
      wet[i] += dulled;
      slot = sound[i] + feedback * dulled;
    }
  }
  for (const double delay : {0.0089, 0.0053, 0.0031, 0.0017}) {
    Samples line(toSamples(delay));
    for (std::size_t i = 0; i < wet.size(); ++i) {
      double& slot = line[i % line.size()];
      const double stored = wet[i] + 0.6 * slot;
      wet[i] = slot - 0.6 * stored;
      slot = stored;
    }
  }
  setLoudness(wet, loudness(sound));
  mixInto(sound, wet, 0, amount);
}

/// Whatever rings on past the end is heard over the beginning, as it would be on the second time round.
Samples folded(const Samples& sound, double seconds) {
  Samples loop(toSamples(seconds));
  for (std::size_t i = 0; i < sound.size(); ++i) loop[i % loop.size()] += sound[i];
  return loop;
}

/// Starts a loop a moment earlier, where the wave is near zero, so that the very first playing has no click either.
void moveSeamToStillPoint(Samples& loop) {
  const auto unrest = [](Samples::iterator at) {
    return std::abs(at[-2]) + 2 * std::abs(at[-1]) + 2 * std::abs(at[0]) + std::abs(at[1]);
  };
  auto stillest = loop.end() - 2;
  for (auto at = loop.end() - static_cast<std::ptrdiff_t>(toSamples(kSeamSearch)); at < loop.end() - 2; ++at) {
    if (unrest(at) < unrest(stillest)) stillest = at;
  }
  std::rotate(loop.begin(), stillest, loop.end());
}

void trim(Samples& sound) {
  const double audible = fromDecibels(peak(sound) + kSilence);
  while (!sound.empty() && std::abs(sound.back()) < audible) sound.pop_back();
  fadeEnds(sound, 0, toSeconds(sound.size()) / 8);
  sound.insert(sound.begin(), toSamples(kLeadIn), 0);
}

/// Ducks smoothly around every peak above the ceiling. It goes round twice each way, to carry over a loop's seam.
void limit(Samples& sound) {
  const double ceiling = fromDecibels(kCeiling), recovery = 1 / (kLimiterTime * kRate);
  Samples gains;
  for (const double sample : sound) gains.push_back(ceiling / std::max(std::abs(sample), ceiling));
  for (int direction = 0; direction < 2; ++direction) {
    double gain = 1;
    for (std::size_t i = 0; i < 2 * gains.size(); ++i) {
      double& allowed = gains[i % gains.size()];
      gain = allowed = std::min(allowed, std::lerp(gain, 1.0, recovery));
    }
    std::reverse(gains.begin(), gains.end());
  }
  for (std::size_t i = 0; i < sound.size(); ++i) sound[i] *= gains[i];
}

}  // namespace

Samples master(Samples mix, const Finish& finish) {
  addRoom(mix, finish.room, finish.decay);
  cutBelow(mix, kRumble);
  cutAbove(mix, kShrill);
  if (finish.loop > 0) {
    mix = folded(mix, finish.loop);
    moveSeamToStillPoint(mix);
  } else {
    trim(mix);
  }
  // Limiting takes some loudness from a sharp knock; a second pass gives most of it back.
  for (int pass = 0; pass < 2; ++pass) {
    setLoudness(mix, finish.loudness);
    limit(mix);
  }
  return mix;
}

}  // namespace ladle::sounds
