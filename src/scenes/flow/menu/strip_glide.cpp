#include "scenes/flow/menu/strip_glide.h"

#include <algorithm>
#include <cmath>

namespace ladle {

double StripGlide::clamped(double x) { return std::clamp(x, kRightX, kLeftX); }

void StripGlide::drag(double dx) {
  const double before = x_;
  x_ = clamped(x_ + dx);
  speed_ = x_ - before;
}

void StripGlide::glide() {
  // A fling faster than the limit moves at the limit and slows twice as hard.
  const bool tooFast = std::abs(speed_) > kMaxSpeed;
  const double step = tooFast ? std::copysign(kMaxSpeed, speed_) : speed_;
  const double deceleration = tooFast ? 2 * kDeceleration : kDeceleration;
  x_ = clamped(x_ + step);
  speed_ = speed_ > 0 ? std::max(0.0, speed_ - deceleration) : std::min(0.0, speed_ + deceleration);
}

}  // namespace ladle
