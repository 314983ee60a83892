#pragma once

#include "display/filter.h"
#include "display/geometry.h"
#include "platform/picture.h"

namespace ladle {

/// How many pixels beyond a shape a filter can paint.
int reachOf(const Filter& filter, Point pixelsPerUnit);
/// The picture must have that much room around its shape.
void applyFilter(Picture& picture, const Filter& filter, Point pixelsPerUnit);

}  // namespace ladle
