#include "scenes/flow/list_glide.h"

#include <algorithm>
#include <cmath>

namespace ladle {

double ListGlide::clamped(double position) const { return std::clamp(position, lowest_, highest_); }

void ListGlide::dragTo(double position) {
  const double before = position_;
  position_ = clamped(position);
  speed_ = position_ - before;
}

void ListGlide::glide() {
  // A fling faster than the limit moves at the limit and slows twice as hard.
  const bool tooFast = std::abs(speed_) > kMaxSpeed;
  const double step = tooFast ? std::copysign(kMaxSpeed, speed_) : speed_;
  const double deceleration = tooFast ? 2 * kDeceleration : kDeceleration;
  position_ = clamped(position_ + step);
  speed_ = speed_ > 0 ? std::max(0.0, speed_ - deceleration) : std::min(0.0, speed_ + deceleration);
}

}  // namespace ladle
