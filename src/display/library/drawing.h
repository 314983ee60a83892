#pragma once

#include <cstdint>
#include <vector>

#include "display/geometry.h"
#include "display/library/svg_source.h"
#include "platform/picture.h"

namespace ladle {

struct Raster {
  Picture picture;
  Point origin;  ///< where its first pixel lies from the drawing's origin, in whole pixels
};

/// One SVG file, or one part of it, in one set of colours. It keeps only its measures; the file is read when needed.
class Drawing {
 public:
  explicit Drawing(SvgRequest request);

  std::uint64_t id() const { return id_; }
  const Rect& bounds() const { return bounds_; }
  /// Whether there is paint at a point. Faint paint, such as a shadow's edge, does not count.
  bool covers(Point point) const;
  Raster rasterise(Point pixelsPerUnit) const;

 private:
  struct Stencil {
    std::vector<bool> painted;
    Rect area;  ///< in its own pixels
    double pixelsPerUnit = 0;
  };

  SvgRequest request_;
  std::uint64_t id_;
  Rect bounds_;
  mutable Stencil stencil_;
};

}  // namespace ladle
