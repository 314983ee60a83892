#pragma once

#include "sounds/dice.h"
#include "sounds/fields.h"
#include "sounds/samples.h"

namespace ladle::sounds {

/// Applies a layer's `env`, `pulse`, `rough`, `above` and `below` to one stroke of it.
void shape(Samples& stroke, Fields& layer, Dice& dice);

/// One sounding of a layer.
struct Stroke {
  double start;      ///< Seconds.
  double semitones;  ///< Above the pitch as written.
  double gain;
};

/// When and how a layer sounds, from its `at`, `times`, `every`, `jitter`, `pitch`, `vary` and `fade`. `unit` is the
/// seconds that one step of `at` and `every` takes.
std::vector<Stroke> strokesOf(Fields& layer, double unit, Dice& dice);

}  // namespace ladle::sounds
