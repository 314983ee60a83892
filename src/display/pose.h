#pragma once

#include "display/colour.h"
#include "display/geometry.h"

namespace ladle {

/// Where and how an object stands in its parent.
struct Pose {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;  ///< degrees, clockwise
  double alpha = 1;
  ColourTransform colour;

  /// `pivot` is the object's own point that lies on (x, y) and that it turns and scales about.
  Matrix matrix(Point pivot = {}) const;
  /// This pose with another on top: places and turns add up, scales and alphas multiply.
  Pose with(const Pose& offset) const;
  /// The pose `amount` of the way to another.
  Pose towards(const Pose& other, double amount) const;
  bool operator==(const Pose&) const = default;
};

}  // namespace ladle
