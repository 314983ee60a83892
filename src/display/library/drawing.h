#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "display/geometry.h"
#include "display/library/markup.h"
#include "display/library/svg_source.h"
#include "platform/picture.h"

namespace ladle {

struct Raster {
  Picture picture;
  Point origin;         ///< where its first pixel lies from the drawing's origin, in whole pixels
  bool opaque = false;  ///< no pixel lets anything through, which makes it much faster to paint
};

/// One SVG file, or one part of it, in one set of colours. It keeps only its measures; the file is read when needed.
///
/// A new screen brings dozens of drawings at once, and measuring each takes a read of its file. So a drawing is
/// measured when it is first asked about, or, with all others made since, side by side on several cores before the
/// next frame is drawn (`measureWaiting`).
class Drawing {
 public:
  /// `from` is where it was asked for, which a fault in the file is told with.
  explicit Drawing(SvgRequest request, Where from = {});
  ~Drawing();
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  /// Measures every drawing not measured yet.
  static void measureWaiting();

  std::uint64_t id() const { return id_; }
  const Rect& bounds() const;
  /// Whether there is paint at a point. Faint paint, such as a shadow's edge, does not count.
  bool covers(Point point) const;
  Raster rasterise(Point pixelsPerUnit) const;
  /// A raster of the drawing's size at a scale, not painted yet. Making it on the game's thread and painting it on
  /// another keeps the pixels in the game thread's memory, which the other threads' pools would hold on to.
  Raster blank(Point pixelsPerUnit) const;
  /// Paints a raster that `blank` made at the same scale. Any thread may do it.
  void paint(Raster& raster, Point pixelsPerUnit) const;

 private:
  struct Stencil {
    std::vector<bool> painted;
    Rect area;  ///< in its own pixels
    double pixelsPerUnit = 0;
  };

  /// Reads the file for the drawing's extent; may run on any thread.
  Rect measured() const;

  SvgRequest request_;
  Where from_;
  std::uint64_t id_;
  mutable std::optional<Rect> bounds_;
  mutable Stencil stencil_;
};

}  // namespace ladle
