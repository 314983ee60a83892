#pragma once

#include "sounds/dice.h"
#include "sounds/fields.h"
#include "sounds/samples.h"

/// The synthetic sources of sound. Each reads its own keys from a layer (see docs/sounds.md) and sounds for the given
/// seconds, at no particular level.
namespace ladle::sounds {

/// A band of noise: air, steam, friction.
Samples noise(Fields& layer, double seconds, Dice& dice);
/// A shower of tiny clicks: grains, crumbs, spitting fat.
Samples crackle(Fields& layer, double seconds, Dice& dice);
/// Air pockets ringing in a liquid.
Samples bubbles(Fields& layer, double seconds, Dice& dice);
/// A struck object, whose material gives the overtones.
Samples ring(Fields& layer, double seconds, Dice& dice);
/// A gliding tone: whistles, boings, plops.
Samples tone(Fields& layer, double seconds, Dice& dice);
/// A train of pulses through a body: motors when fast, creaks and ratchets when slow.
Samples buzz(Fields& layer, double seconds, Dice& dice);
/// A small cartoon voice that hums and sings vowels.
Samples voice(Fields& layer, double seconds, Dice& dice);

}  // namespace ladle::sounds
