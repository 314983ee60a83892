#pragma once

#include <optional>

#include "display/leaf.h"

namespace ladle {

/// A rectangle or an oval: an unseen hit shape, a mask or, with a fill, a plain cover.
class Zone : public Leaf {
 public:
  struct Shape {
    Rect area;
    bool oval = false;
    std::optional<Colour> fill;
  };

  explicit Zone(const Shape& shape) : shape_(shape) {}

  Rect inkExtent() const override { return shape_.fill ? shape_.area : Rect{}; }
  void paint(const Canvas& canvas) const override;
  /// Makes the outline the canvas's path.
  void trace(const Canvas& canvas) const;
  const Shape& shape() const { return shape_; }

 protected:
  Rect extent() const override { return shape_.area; }
  bool covers(Point local) const override;

 private:
  Shape shape_;
};

}  // namespace ladle
