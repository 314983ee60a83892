#pragma once

#include <cstdint>

#include "display/colour.h"
#include "display/library/drawing.h"
#include "display/library/recently_used.h"

namespace ladle {

/// Drawings as pixels, made on demand. Those not used for longest make room.
class RasterCache {
 public:
  RasterCache();

  /// The reference holds until the next call.
  const Raster& get(const Drawing& drawing, Point pixelsPerUnit, const ColourTransform& colour);
  /// Sizes the cache for a screen.
  void fitTo(const Picture& screen);

 private:
  RecentlyUsed<std::uint64_t, Raster> rasters_;
};

}  // namespace ladle
