#pragma once

#include <cstdint>

#include "display/colour.h"
#include "display/node.h"

namespace ladle {

struct Canvas;
class RasterCache;

/// An object that puts pixels on the screen.
class Leaf : public Node {
 public:
  /// The area that `paint` touches, in the leaf's own coordinates.
  virtual Rect inkExtent() const { return extent(); }
  /// Equal for equal pixels, and different once they have changed: the compositor redraws by it.
  virtual std::uint64_t look() const { return look_; }
  /// Draws in the leaf's own coordinates.
  virtual void paint(const Canvas& canvas) const = 0;
  /// Asks the cache for the rasters that `paint` will need when drawn through `toPixels`, so that missing ones can be
  /// made before the painting begins.
  virtual void askForRasters(const Matrix& /*toPixels*/, Point /*pixelsPerUnit*/, const ColourTransform& /*colour*/,
                             RasterCache& /*rasters*/) const {}

 protected:
  bool covers(Point local) const override { return extent().contains(local); }
  /// To be called whenever the pixels change.
  void changed() { look_ = ++lastLook_; }

 private:
  static inline std::uint64_t lastLook_ = 0;
  std::uint64_t look_ = ++lastLook_;
};

}  // namespace ladle
