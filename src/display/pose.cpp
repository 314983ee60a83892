/*
 * Turns a pose into a matrix, stacks one pose on another and blends two, leaving the originals
 * unchanged.
 */
#include "display/pose.h"

#include <numbers>

namespace ladle {

Matrix Pose::matrix(Point pivot) const {
  Matrix m{scaleX, 0, 0, scaleY};
  // Whole turns such as 360 or -720 skip the trigonometry, which would leave rounding errors.
  if (std::fmod(rotation, 360) != 0) {
    const double radians = rotation * std::numbers::pi / 180;
    const double sin = std::sin(radians);
    const double cos = std::cos(radians);
    m = {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY};
  }
  // Scale and turn alone apply here: with pivot (10, 0), scale 2 and x 100, tx becomes 80.
  const Point turned = m.map(pivot);
  m.tx = x - turned.x;
  m.ty = y - turned.y;
  return m;
}

Pose Pose::with(const Pose& offset) const {
  return {x + offset.x,
          y + offset.y,
          scaleX * offset.scaleX,
          scaleY * offset.scaleY,
          rotation + offset.rotation,
          alpha * offset.alpha,
          offset.colour * colour};
}

// Rotation blends as a plain number, so 350 to 10 passes through 180.
Pose Pose::towards(const Pose& other, double amount) const {
  Pose mixed = *this;
  for (auto field : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha}) {
    mixed.*field = std::lerp(this->*field, other.*field, amount);
  }
  for (std::size_t i = 0; i < colour.offset.size(); ++i) {
    mixed.colour.multiplier[i] = std::lerp(colour.multiplier[i], other.colour.multiplier[i], amount);
    mixed.colour.offset[i] = std::lerp(colour.offset[i], other.colour.offset[i], amount);
  }
  return mixed;
}

}  // namespace ladle
