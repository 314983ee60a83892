#pragma once

#include "display/clip.h"
#include "display/geometry.h"
#include "display/hooks.h"

namespace ladle {

/// A thing carried from where it lies small to where it lies large grows on the way: by how far along the way to `to`
/// the finger has brought it from where it was taken up, from its own scale to `grows` times that at `to`, and its
/// picture rises as it grows, up to `rises` above the finger at `to`, so that it is seen lifted over what lies on the
/// way. Its size and height catch up with the finger over a few ticks, so that it leaves where it lay at its own size
/// however far the first move goes. It never shrinks back below its own scale, nor grows past `grows`. Only the
/// picture changes, never where the finger holds it; it ends with the hooks, or when the thing goes.
void growOnTheWay(Hooks& hooks, Clip& carried, Point to, double grows, double rises = 0);

/// How far above the finger the picture of a thing carried with `growOnTheWay` is drawn now.
double carriedRise(const Clip& carried);

}  // namespace ladle
