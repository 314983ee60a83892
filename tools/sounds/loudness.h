#pragma once

#include "sounds/samples.h"

namespace ladle::sounds {

/// How loud a sound is at its loudest moment, in decibels below full scale: the greatest mean power of any 150 ms,
/// weighted as a small loudspeaker and an ear would. An average over the whole would make a chime with a long tail
/// far louder than a knock.
double loudness(const Samples& sound);

/// The greatest sample, in decibels below full scale.
double peak(const Samples& sound);

void setLoudness(Samples& sound, double decibels);

}  // namespace ladle::sounds
