#pragma once

#include "display/clip.h"
#include "display/geometry.h"
#include "display/hooks.h"

namespace ladle {

/// A thing carried from where it lies small to where it lies large grows on the way: by how far along the way to `to`
/// the finger has brought it from where it was taken up, from its own scale to `grows` times that at `to`. Its size
/// catches up with the finger over a few ticks, so that it leaves where it lay at its own size however far the first
/// move goes. It never shrinks back below its own scale, nor grows past the full size. Only the picture's scale
/// changes, never where the finger holds it; it ends with the hooks, or when the thing goes.
void growOnTheWay(Hooks& hooks, Clip& carried, Point to, double grows);

}  // namespace ladle
