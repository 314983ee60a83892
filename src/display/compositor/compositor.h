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
  /// Whether new drawings are rasterised behind the game's back while the screen goes on showing the last frame, or
  /// before the frame is shown, as a test that reads the screen wants.
  void rasteriseInBackground(bool yes) { inBackground_ = yes; }

 private:
  RasterCache rasters_;
  Damage damage_;
  Rect lastScreen_;
  bool inBackground_ = false;
  bool paintAll_ = false;        ///< the screen is new, so all of it is painted
  std::vector<Rect> unpainted_;  ///< what changed in frames that waited for their rasters
};

}  // namespace ladle
