/*
 * Basic operations on sample buffers: mixing, gain, change of speed and fades.
 */
#include "sounds/samples.h"

#include <algorithm>

namespace ladle::sounds {

void mixInto(Samples& mix, const Samples& sound, double start, double gain) {
  // A negative start, as jitter can give, moves the sound to the beginning and cuts nothing off.
  const std::size_t offset = toSamples(std::max(start, 0.0));
  mix.resize(std::max(mix.size(), offset + sound.size()));
  for (std::size_t i = 0; i < sound.size(); ++i) mix[offset + i] += gain * sound[i];
}

void amplify(Samples& sound, double gain) {
  for (double& sample : sound) sample *= gain;
}

Samples transposed(const Samples& sound, double semitones) {
  if (semitones == 0) return sound;
  const double step = fromSemitones(semitones);
  Samples result;
  // The condition keeps `before + 1` inside the sound. An octave up steps by 2, so 100 samples
  // become 50.
  for (double place = 0; place + 1 < static_cast<double>(sound.size()); place += step) {
    const auto before = static_cast<std::size_t>(place);
    result.push_back(std::lerp(sound[before], sound[before + 1], place - std::floor(place)));
  }
  return result;
}

void fadeEnds(Samples& sound, double in, double out) {
  const auto ramp = [](double time, double length) {
    // A length of 0 gives full gain at once and never reaches the division. Otherwise the
    // outermost sample is scaled to 0.
    return time >= length ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * time / length);
  };
  for (std::size_t i = 0; i < sound.size(); ++i) {
    sound[i] *= ramp(toSeconds(i), in) * ramp(toSeconds(sound.size() - 1 - i), out);
  }
}

}  // namespace ladle::sounds
