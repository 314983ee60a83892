/*
 * Decides when the strokes of a layer sound and gives each its contour. `strokesOf` lays out
 * start, pitch and gain for all strokes, and `shape` then works on the samples of a single one.
 * Both draw from the caller's dice, so the order of the draws affects the result.
 */
#include "sounds/shaping.h"

#include "sounds/filter.h"

namespace ladle::sounds {
namespace {

const std::map<std::string, Curve> kEnvelopes = {
    {"hit", {{1, 0.5, 0.25, 0.12, 0.06, 0.03, 0.01, 0}}}, {"puff", {{0, 1, 0.85, 0.6, 0.38, 0.22, 0.11, 0.04, 0}}},
    {"swell", {{0, 0.3, 0.75, 1, 0.75, 0.3, 0}}},         {"rise", {{0, 0.08, 0.2, 0.4, 0.65, 0.9, 1, 0}}},
    {"hold", {{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.6, 0}}},
};

void follow(Samples& stroke, const Curve& envelope) {
  for (std::size_t i = 0; i < stroke.size(); ++i) stroke[i] *= envelope.at(i, stroke.size());
}

}  // namespace

// The filters come before the envelope, so that whatever they ring on with is faded along with the
// stroke.
void shape(Samples& stroke, Fields& layer, Dice& dice) {
  if (layer.has("below")) cutAbove(stroke, layer.number("below"));
  if (layer.has("above")) cutBelow(stroke, layer.number("above"));
  if (layer.has("env")) {
    follow(stroke, layer.hasList("env") ? layer.curve("env") : lookUp(kEnvelopes, layer.text("env"), "envelope"));
  }
  if (layer.has("pulse")) {
    const Curve pulse = layer.curve("pulse");
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      // The gain starts at its lowest, 1 minus the depth, and is back at 1 half a cycle later: a
      // depth of 0.5 swings between 0.5 and 1.
      stroke[i] *= 1 - pulse.at(1) * (0.5 + 0.5 * std::cos(kTurn * pulse.at(0) * toSeconds(i)));
    }
  }
  if (layer.has("rough")) {
    const Curve rough = layer.curve("rough");
    Curve tremble = dice.wander(rough.at(0), toSeconds(stroke.size()));
    // Turns the wandering values into gains around 1; a value of 0 leaves the level as it is.
    for (double& point : tremble.points) point = 1 + rough.at(1) * point;
    follow(stroke, tremble);
  }
}

std::vector<Stroke> strokesOf(Fields& layer, double unit, Dice& dice) {
  const auto times = static_cast<int>(layer.number("times", 1));
  const double every = times > 1 ? layer.number("every") : 0;
  const double jitter = layer.number("jitter", 0), vary = layer.number("vary", 0), fade = layer.number("fade", 0);
  const std::vector<double> pitches = layer.numbers("pitch", {0});
  std::vector<Stroke> strokes;
  for (int time = 0; time < times; ++time) {
    for (const double at : layer.numbers("at", {0})) {
      const std::size_t count = strokes.size();
      // With `at` 0 and 0.5, `times` 2, `every` 1 and a unit of 2 seconds, strokes start at 0, 1,
      // 2 and 3 seconds. Jitter is in seconds whatever the unit. Pitches are taken in turn and run
      // on across repeats, and a `fade` of 3 puts the fourth stroke 9 dB down.
      strokes.push_back({.start = (at + time * every) * unit + dice.within(jitter),
                         .semitones = pitches[count % pitches.size()] + dice.within(vary),
                         .gain = fromDecibels(-fade * static_cast<double>(count))});
    }
  }
  return strokes;
}

}  // namespace ladle::sounds
