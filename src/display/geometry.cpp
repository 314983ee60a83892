/*
 * Rectangle and affine map arithmetic in doubles, where a rectangle without a positive width and
 * height counts as empty.
 */
#include "display/geometry.h"

namespace ladle {

Rect Rect::intersection(const Rect& other) const {
  const double left = std::max(x, other.x);
  const double top = std::max(y, other.y);
  // Rectangles that lie apart give a negative size: 0 to 10 and 20 to 30 make a width of -10,
  // returned as the zero rectangle.
  const Rect shared{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
  return shared.empty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::map(const Rect& rect) const {
  // The centre maps to the centre, and absolute values add up the reach of both sides: a quarter
  // turn makes 4 by 2 into 2 by 4.
  return Rect::around(map(rect.centre()), std::abs(a) * rect.width + std::abs(c) * rect.height,
                      std::abs(b) * rect.width + std::abs(d) * rect.height);
}

Matrix Matrix::inverse() const {
  if (!invertible()) return {};
  const double det = a * d - b * c;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
  const Point origin = outer.map(Point{inner.tx, inner.ty});
  return {outer.a * inner.a + outer.c * inner.b,
          outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d,
          outer.b * inner.c + outer.d * inner.d,
          origin.x,
          origin.y};
}

}  // namespace ladle
