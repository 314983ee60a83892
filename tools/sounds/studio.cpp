/*
 * Builds a finished sound from its recipe. `render` settles the finish, has the layers mixed and
 * hands the mix to mastering; each layer is a sum of strokes, and a stroke comes from an
 * instrument, another recipe or a synthetic source. Another recipe leads back into `mixLayers`, so
 * the calls are recursive. One `Dice` is shared by reference all the way down, so an extra draw
 * anywhere shifts those after it.
 */
#include "sounds/studio.h"

#include "sounds/loudness.h"
#include "sounds/mastering.h"
#include "sounds/shaping.h"
#include "sounds/sources.h"

namespace ladle::sounds {
namespace {

// Loudness in decibels below full scale. The longer a thing sounds, the further it stands back.
constexpr double kEffectLoudness = -18;
constexpr double kLoopLoudness = -21;
constexpr double kMusicLoudness = -24;

constexpr double kBedOverlap = 0.06;  // seconds
constexpr int kDeepestUse = 8;

const std::map<std::string, Samples (*)(Fields&, double, Dice&)> kSources = {
    {"noise", noise}, {"crackle", crackle}, {"bubbles", bubbles}, {"ring", ring},
    {"tone", tone},   {"buzz", buzz},       {"voice", voice},
};

/// Fades a bed in and out so that its power stays even where the loop lays its end over its beginning.
void crossFade(Samples& bed, double loop) {
  for (std::size_t i = 0; i < bed.size(); ++i) {
    // For a 2 second loop the bed lasts 2.06 seconds. The samples at 0.03 and 2.03 seconds are
    // both halfway through a fade and meet when the loop is folded; each has a gain of sqrt(0.5),
    // so their powers add up to 1 for unrelated noise.
    const double inside = std::min(toSeconds(i), loop + kBedOverlap - toSeconds(i)) / kBedOverlap;
    bed[i] *= std::sqrt(std::clamp(inside, 0.0, 1.0));
  }
}

}  // namespace

Samples Studio::render(const std::string& name) const {
  // A copy, because reading goes through non-const `Fields` while the book stays const.
  Recipe recipe = lookUp(book_, name, "sound");
  Fields& fields = recipe.fields;
  try {
    Finish finish{.loudness = kEffectLoudness, .room = 0.1, .decay = 0.4, .loop = 0};
    double bar = 0;
    if (recipe.isMusic()) {
      // 4 beats at a tempo of 120 make a bar of 2 seconds, and 8 such bars a loop of 16.
      bar = fields.number("beats") * 60 / fields.number("tempo");
      finish = {.loudness = kMusicLoudness, .room = 0.22, .decay = 1.3, .loop = fields.number("bars") * bar};
    } else if (recipe.loops()) {
      finish.loudness = kLoopLoudness;
      finish.loop = fields.number("loop");
    }
    finish.loudness += fields.number("level", 0);
    finish.room = fields.number("room", finish.room);
    finish.decay = fields.number("decay", finish.decay);

    Dice dice(name);
    Samples mix = mixLayers(fields, {.dice = dice, .loop = finish.loop, .bar = bar});
    // Comes after the mixing, since `layers` is read only there.
    fields.rejectUnknownKeys();
    return master(std::move(mix), finish);
  } catch (const std::exception& error) {
    throw std::runtime_error(recipe.file.string() + ", " + name + ": " + error.what());
  }
}

Samples Studio::mixLayers(Fields& recipe, const Take& take) const {
  Samples mix;
  for (Fields& layer : recipe.list("layers")) mixInto(mix, renderLayer(layer, take));
  return mix;
}

Samples Studio::renderLayer(Fields& layer, const Take& take) const {
  Samples sound;
  for (const Stroke& stroke : strokesOf(layer, take.bar > 0 ? take.bar : 1, take.dice)) {
    // Rendered anew for each stroke, so that repeats differ wherever the source draws from the
    // dice. Transposing comes after shaping and so stretches or shortens the envelope too.
    Samples once = renderStroke(layer, take);
    shape(once, layer, take.dice);
    mixInto(sound, transposed(once, stroke.semitones), stroke.start, stroke.gain);
  }
  // Every layer starts out equally loud, so that `gain` says how it is heard against the others.
  setLoudness(sound, layer.number("gain", 0));
  layer.rejectUnknownKeys();
  return sound;
}

Samples Studio::renderStroke(Fields& layer, const Take& take) const {
  if (layer.has("play")) return instruments_.play(layer, take.bar > 0 ? take.bar : layer.number("for"), take.dice);
  if (layer.has("use")) {
    // Ends a circle of recipes, which would otherwise recurse without limit. Eight nested uses
    // pass and a ninth throws, even without a circle.
    if (take.depth == kDeepestUse) throw std::runtime_error("a recipe uses itself");
    Fields used = lookUp(book_, layer.text("use"), "recipe").fields;
    // Only the dice and the depth are handed on. Without a loop or a bar, the used recipe's
    // sources need their own `for`, and its steps count in seconds. Its `level`, `room` and
    // `decay` play no part, as mastering happens once, in `render`.
    return mixLayers(used, {.dice = take.dice, .depth = take.depth + 1});
  }
  for (const auto& [key, source] : kSources) {
    if (!layer.has(key)) continue;
    // In a loop, a source without a length of its own fills the whole of it, plus the overlap that
    // the cross-fade needs.
    const bool isBed = take.loop > 0 && !layer.has("for");
    Samples sound = source(layer, isBed ? take.loop + kBedOverlap : layer.number("for"), take.dice);
    if (isBed) crossFade(sound, take.loop);
    // Brings both ends to zero, so that a source which starts or stops abruptly doesn't click.
    fadeEnds(sound, 0.0005, 0.006);
    return sound;
  }
  throw std::runtime_error("a layer has no source");
}

}  // namespace ladle::sounds
