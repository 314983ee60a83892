/*
 * Declares a leaf that draws and hit-tests a list of styled segments, built up through a moving
 * pen.
 */
#pragma once

#include <vector>

#include "display/leaf.h"

namespace ladle {

/// Round-ended lines drawn by code: the trail of a finger.
class Lines : public Leaf {
 public:
  // Affects later segments only, as each keeps its own copy.
  void lineStyle(double thickness, Colour colour, double alpha = 1) { style_ = {thickness, colour, alpha}; }
  void moveTo(Point point) { pen_ = point; }
  void lineTo(Point point);
  void clear();
  bool empty() const { return segments_.empty(); }

  void paint(const Canvas& canvas) const override;

 protected:
  Rect extent() const override { return extent_; }
  bool covers(Point local) const override;

 private:
  struct Style {
    double thickness = 1;
    Colour colour = 0;
    double alpha = 1;
  };
  struct Segment {
    Point from;
    Point to;
    Style style;
  };

  std::vector<Segment> segments_;
  Style style_;
  Point pen_;
  // Covers the segments with their thickness; it grows in `lineTo` and is reset by `clear`.
  Rect extent_;
};

}  // namespace ladle
