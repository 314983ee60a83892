#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace ladle::sounds {

/// One channel of sound at `kRate`; full scale is -1 to 1.
using Samples = std::vector<double>;

inline constexpr int kRate = 44100;  ///< Samples a second.
inline constexpr double kTurn = 2 * std::numbers::pi;

inline std::size_t toSamples(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }
inline double toSeconds(std::size_t samples) { return static_cast<double>(samples) / kRate; }
inline double fromDecibels(double decibels) { return std::pow(10.0, decibels / 20); }
inline double toDecibels(double amplitude) { return 20 * std::log10(amplitude + 1e-12); }
inline double fromSemitones(double semitones) { return std::exp2(semitones / 12); }

/// Adds `sound` to `mix` from `start` seconds on; the mix grows to hold it.
void mixInto(Samples& mix, const Samples& sound, double start = 0, double gain = 1);

void amplify(Samples& sound, double gain);

/// Plays a sound faster or slower, as a tape would: a higher one is also shorter.
Samples transposed(const Samples& sound, double semitones);

/// Smooth ramps at both ends, in seconds.
void fadeEnds(Samples& sound, double in, double out);

}  // namespace ladle::sounds
