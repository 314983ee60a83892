#pragma once

#include <cstdint>
#include <vector>

#include "display/colour.h"
#include "display/library/drawing.h"
#include "display/library/recently_used.h"

namespace ladle {

/// Drawings as pixels, made on demand. Those not used for longest make room.
///
/// A new screen needs dozens of drawings at once, and rasterising them one after the other would stall its first
/// frame. So a frame may be painted once while its missing drawings are only noted (`collectMissing`), the missing
/// ones are then rasterised side by side on several cores (`makeMissing`), and the frame is painted again.
class RasterCache {
 public:
  RasterCache();

  /// The reference holds until the next call. While missing drawings are being collected, one that is not cached
  /// yet is noted and comes back as an empty raster.
  const Raster& get(const Drawing& drawing, Point pixelsPerUnit, const ColourTransform& colour);
  /// Sizes the cache for a screen.
  void fitTo(const Picture& screen);

  void collectMissing() { collecting_ = true; }
  /// Ends the collecting and rasterises what was noted. False when nothing was missing.
  bool makeMissing();

 private:
  struct Missing {
    std::uint64_t key;
    const Drawing* drawing;
    Point pixelsPerUnit;
    ColourTransform colour;
  };

  RecentlyUsed<std::uint64_t, Raster> rasters_;
  bool collecting_ = false;
  std::vector<Missing> missing_;
};

}  // namespace ladle
