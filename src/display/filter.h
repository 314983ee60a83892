#pragma once

#include "display/colour.h"

namespace ladle {

/// A glow or, with a distance, a drop shadow. Lengths are in stage units.
struct Filter {
  Colour colour = 0xff0000;
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;  ///< blur passes, 1 to 3
  double distance = 0;
  double angle = 45;      ///< degrees, clockwise from the right
  bool inner = false;     ///< inside the shape's edge
  bool knockout = false;  ///< the shape itself is left out

  static Filter dropShadow() { return {.colour = 0, .blurX = 4, .blurY = 4, .strength = 1, .distance = 4}; }
};

}  // namespace ladle
