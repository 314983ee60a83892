#pragma once

#include "display/colour.h"

namespace ladle {

/// The colours that go with a paint in the house style.
struct Shades {
  explicit Shades(Colour paint);

  Colour line;   ///< its outline: darker, in its own hue, never black
  Colour shade;  ///< the side away from the light
  Colour light;  ///< the side towards it
  Colour pale;   ///< a wash, for backdrops
};

}  // namespace ladle
