#pragma once

#include "display/compositor/display_list.h"
#include "platform/picture.h"

namespace ladle {

class RasterCache;

/// Paints one area of a picture anew: the background (premultiplied ARGB), then the list.
void paintArea(Picture& picture, const Rect& area, std::uint32_t background, const DisplayList& list,
               RasterCache& rasters);

}  // namespace ladle
