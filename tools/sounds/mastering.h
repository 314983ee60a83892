#pragma once

#include "sounds/samples.h"

namespace ladle::sounds {

struct Finish {
  double loudness;  ///< Decibels below full scale.
  double room;      ///< How much reverberation, as a fraction of the direct sound.
  double decay;     ///< Seconds until the reverberation has died away.
  double loop;      ///< Seconds after which the sound starts again; 0 when it is played once.
};

/// Makes a mix ready for the game: sets it in a room, takes off rumble and shrillness, closes the loop or trims the
/// silence, and brings it to its loudness with no peak near full scale.
Samples master(Samples mix, const Finish& finish);

}  // namespace ladle::sounds
