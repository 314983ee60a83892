#pragma once

#include <memory>

#include "display/leaf.h"

namespace ladle {

class Drawing;

/// A drawing of the library on the display.
class Art : public Leaf {
 public:
  explicit Art(std::shared_ptr<const Drawing> drawing) : drawing_(std::move(drawing)) {}

  std::uint64_t look() const override;
  void paint(const Canvas& canvas) const override;
  void askForRasters(const Matrix& toPixels, Point pixelsPerUnit, const ColourTransform& colour,
                     RasterCache& rasters) const override;
  /// Whether drawing it through `toPixels` covers a whole area of pixels with opaque paint, so that nothing under
  /// it there needs painting. Only a cached raster painted as a plain copy can tell.
  bool coversOpaquely(const Rect& area, const Matrix& toPixels, Point pixelsPerUnit, const ColourTransform& colour,
                      RasterCache& rasters) const;

 protected:
  Rect extent() const override;
  bool covers(Point local) const override;

 private:
  /// The pixels per unit of the raster that stands for the drawing when drawn through a matrix.
  Point rasterScaleFor(const Matrix& toPixels, Point pixelsPerUnit) const;

  std::shared_ptr<const Drawing> drawing_;
};

}  // namespace ladle
