#pragma once

namespace ladle {

class Clip;

/// Casts the halving knife's shadow (its `cast`) down and to the right on the screen, as the light from the upper
/// left throws it, whichever way the knife has turned: well off while the knife hovers, so that it reads as held above
/// the cherry, and gathering under it as a stab presses it down onto the board.
void castKnifeShadow(Clip& knife);

}  // namespace ladle
