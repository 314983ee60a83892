#include "sounds/filter.h"
#include "sounds/sources.h"

namespace ladle::sounds {
namespace {

constexpr double kDiedAway = 7;  // time constants until a decay is 60 dB down

/// Scatters grains at random, `rate` a second, each made for a pitch within `range`. Most are faint and a few stand
/// out, as in nature. The first comes at once, so that a short burst is never late or empty.
template <typename MakeGrain>
Samples scatter(Fields& layer, const Curve& range, double seconds, Dice& dice, MakeGrain makeGrain) {
  const Curve rate = layer.curve("rate"), glide = layer.curve("glide", 0);
  Samples sound(toSamples(seconds));
  for (double time = 0; time < seconds; time += dice.wait(rate.at(time / seconds))) {
    const double hertz = dice.pitchBetween(range.at(0), range.at(1)) * fromSemitones(glide.at(time / seconds));
    const Samples grain = makeGrain(hertz);
    mixInto(sound, grain, time, 0.15 + std::pow(dice.fraction(), 3));
  }
  return sound;
}

}  // namespace

Samples noise(Fields& layer, double seconds, Dice& dice) {
  const Curve centre = layer.curve("noise");
  const double q = layer.number("q", 1);
  Filter first, second;
  Samples sound(toSamples(seconds));
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double hertz = centre.at(i, sound.size());
    first.tune(hertz, q);
    second.tune(hertz, q);
    // A higher band is wider and would be louder.
    sound[i] = second.bandPass(first.bandPass(dice.within(1))) / std::sqrt(hertz);
  }
  return sound;
}

Samples crackle(Fields& layer, double seconds, Dice& dice) {
  const double length = layer.number("grain", 0.006), q = layer.number("q", 2);
  return scatter(layer, layer.curve("crackle"), seconds, dice, [&](double hertz) {
    Filter colour(hertz, q);
    Samples grain(toSamples(length + 2 * q / hertz));
    for (std::size_t i = 0; i < grain.size(); ++i) {
      grain[i] = colour.bandPass(dice.within(1) * std::exp(-kDiedAway * toSeconds(i) / length)) / std::sqrt(hertz);
    }
    return grain;
  });
}

Samples bubbles(Fields& layer, double seconds, Dice& dice) {
  const double rise = layer.number("rise", 0.12);
  return scatter(layer, layer.curve("bubbles"), seconds, dice, [&](double hertz) {
    // Small bubbles ring higher and die sooner; each climbs in pitch as it nears the surface.
    const double damping = 0.043 * hertz + 0.0014 * std::pow(hertz, 1.5) + 15;
    Samples bubble(toSamples(kDiedAway / damping));
    double phase = 0;
    for (std::size_t i = 0; i < bubble.size(); ++i) {
      const double age = damping * toSeconds(i);
      bubble[i] = std::sin(phase) * std::exp(-age);
      phase += kTurn * hertz * (1 + rise * age) / kRate;
    }
    fadeEnds(bubble, 0.001, 0);
    return bubble;
  });
}

}  // namespace ladle::sounds
