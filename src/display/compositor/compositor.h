#pragma once

#include <initializer_list>
#include <vector>

#include "display/compositor/damage.h"
#include "display/compositor/raster_cache.h"

namespace ladle {

/// Turns the display tree into pixels.
class Compositor {
 public:
  /// Stretches the stage over the screen, painting only what changed since the last call.
  std::vector<PixelRect> update(Picture& screen, std::initializer_list<const Node*> roots);
  /// A picture of an area of a node, given in the node's own coordinates. The background is premultiplied ARGB.
  Picture snapshot(const Node& node, const Rect& area, double pixelsPerUnit, std::uint32_t background);

 private:
  /// Paints once, noting the drawings not rasterised yet; when there were some, makes them all at once and paints
  /// again.
  template <class Paint>
  void paintWithRasters(const Paint& paint);

  RasterCache rasters_;
  Damage damage_;
  Rect lastScreen_;
};

}  // namespace ladle
