#pragma once

#include <algorithm>
#include <cmath>

namespace ladle {

struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  bool operator==(const Point&) const = default;
};

inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Rect around(Point centre, double w, double h) { return {centre.x - w / 2, centre.y - h / 2, w, h}; }

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }

  /// The left and top edges are inside, the right and bottom edges outside.
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  /// Every edge is outside.
  bool surrounds(Point p) const { return p.x > x && p.x < right() && p.y > y && p.y < bottom(); }
  /// Touching edges do not count.
  bool overlaps(const Rect& other) const { return !intersection(other).empty(); }

  Point clamp(Point p) const { return {std::clamp(p.x, x, right()), std::clamp(p.y, y, bottom())}; }
  Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  Rect intersection(const Rect& other) const;
  Rect united(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Matrix moving(double x, double y) { return {1, 0, 0, 1, x, y}; }

  Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The upright rectangle around the mapped one.
  Rect map(const Rect& rect) const;
  bool invertible() const { return std::abs(a * d - b * c) > 1e-9; }
  /// The identity for a map that flattens.
  Matrix inverse() const;
  /// `inner` first, then `outer`.
  friend Matrix operator*(const Matrix& outer, const Matrix& inner);
};

}  // namespace ladle
