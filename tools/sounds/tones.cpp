#include <array>

#include "sounds/filter.h"
#include "sounds/sources.h"

namespace ladle::sounds {
namespace {

constexpr double kHighestHarmonic = 9000;  // hertz
constexpr double kDriftRate = 60;          // turns a second of an unsteady pitch

/// A small child's first three formants, in hertz; "m" is a hum through closed lips.
constexpr std::size_t kFormants = 3;
const std::map<char, std::array<double, kFormants>> kVowels = {
    {'a', {1000, 1550, 3300}}, {'e', {650, 2450, 3400}}, {'i', {420, 3000, 3700}},
    {'o', {620, 1080, 3200}},  {'u', {430, 1000, 3100}}, {'m', {280, 1200, 2600}},
};
constexpr std::array<double, kFormants> kFormantSharpness = {4, 7, 9};

/// The phase, in turns, of an oscillator that follows the curve under `key`, with the layer's vibrato and drift.
Samples phases(Fields& layer, const std::string& key, double seconds, double usualDrift, Dice& dice) {
  const Curve pitch = layer.curve(key), vibrato = layer.curve("vibrato", 0);
  const Curve wander = dice.wander(kDriftRate, seconds);
  const double drift = layer.number("drift", usualDrift);
  Samples turns(toSamples(seconds));
  for (std::size_t i = 1; i < turns.size(); ++i) {
    const double bend = vibrato.at(1) * std::sin(kTurn * vibrato.at(0) * toSeconds(i));
    const double hertz = pitch.at(i, turns.size()) * fromSemitones(bend + drift * wander.at(i, turns.size()));
    turns[i] = turns[i - 1] + hertz / kRate;
  }
  return turns;
}

/// A wave with the given strengths of harmonics, less those that would be shrill or fold back.
Samples oscillate(const Samples& turns, const std::vector<double>& harmonics) {
  Samples sound(turns.size());
  for (std::size_t i = 1; i < sound.size(); ++i) {
    const double hertz = (turns[i] - turns[i - 1]) * kRate;
    double multiple = 1;
    for (const double strength : harmonics) {
      const double room = std::clamp(4 * (1 - multiple * hertz / kHighestHarmonic), 0.0, 1.0);
      sound[i] += room * strength * std::sin(kTurn * multiple++ * turns[i]);
    }
  }
  return sound;
}

}  // namespace

Samples tone(Fields& layer, double seconds, Dice& dice) {
  return oscillate(phases(layer, "tone", seconds, 0, dice), layer.numbers("harmonics", {1, 0.2, 0.06}));
}

Samples buzz(Fields& layer, double seconds, Dice& dice) {
  const Samples turns = phases(layer, "buzz", seconds, 0.3, dice);
  const double q = layer.number("q", 5);
  Samples pulses(turns.size());
  for (std::size_t i = 1; i < turns.size(); ++i) {
    if (i > 1 && std::floor(turns[i]) == std::floor(turns[i - 1])) continue;
    // A pulse falls between two samples; rounding it to one would add a whine.
    const double late = (turns[i] - std::floor(turns[i])) / (turns[i] - turns[i - 1]);
    const double strength = 1 + dice.within(0.25);
    pulses[i - 1] += strength * late;
    pulses[i] += strength * (1 - late);
  }
  Samples sound(pulses.size());
  for (const double hertz : layer.numbers("body")) {
    Filter resonance(hertz, q);
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] += resonance.bandPass(pulses[i]) / std::sqrt(hertz);
  }
  return sound;
}

Samples voice(Fields& layer, double seconds, Dice& dice) {
  std::vector<double> harmonics;
  for (int multiple = 1; multiple <= 16; ++multiple) harmonics.push_back(std::pow(multiple, -1.3));
  Samples sound = oscillate(phases(layer, "voice", seconds, 0.25, dice), harmonics);

  const Curve breath = layer.curve("breath", 0.08);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    sound[i] = std::lerp(sound[i], dice.within(2), breath.at(i, sound.size()));
  }
  for (std::size_t formant = 0; formant < kFormants; ++formant) {
    Curve path;
    for (const char vowel : layer.text("vowels")) path.points.push_back(lookUp(kVowels, vowel, "vowel")[formant]);
    Filter throat;
    for (std::size_t i = 0; i < sound.size(); ++i) {
      throat.tune(path.at(i, sound.size()), kFormantSharpness[formant]);
      sound[i] = throat.lowPass(sound[i]);
    }
  }
  return sound;
}

}  // namespace ladle::sounds
