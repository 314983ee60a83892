#pragma once

#include "display/geometry.h"

namespace ladle {

/// What the finger lets go is carried on by the thing that lands in its place: from the frame after, that sets out
/// from where the carried one was let go, drawn `held` from the finger as the carried one was, and lies in its own
/// place on frame `last`.
struct Landing {
  int first;
  int last;
  const char* lands;
  Point held;
};

/// The way a thing let go by the finger takes to its place: across smoothly, and down ever faster as it falls, or up
/// smoothly where it is lifted. `time` runs from 0, where it was let go, to 1, where it lies.
Point landingAt(Point letGo, Point place, double time);

}  // namespace ladle
