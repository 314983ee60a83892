#include "bonus/roswind/falling_berry.h"

#include <algorithm>

#include "display/library/easing.h"

namespace ladle {
namespace {

// Heights in the step clip, whose origin lies 520 below the top of the screen.
constexpr double kUnseenAbove = -370;  // where it is still under the top buttons' labels
constexpr double kWholeBelow = -320;   // where it has swollen to its whole size
constexpr double kSmallest = 0.35;     // of its size, as it comes into sight
constexpr int kAfterTheFall = -1;      // it looks once the step has moved it this frame

}  // namespace

FallingBerry::FallingBerry(const Seed& seed) : Clip(seed) {
  setTakesPointer(false);
  showing_.onTick([this] { emerge(); }, kAfterTheFall);
}

void FallingBerry::emerge() {
  const double share = std::clamp((y() - kUnseenAbove) / (kWholeBelow - kUnseenAbove), 0.0, 1.0);
  // it swells a touch past its size and settles, so that it is seen to arrive rather than to fade up
  const double scale = kSmallest + (1 - kSmallest) * Easing{.curve = Easing::Curve::Back}(share);
  setShownOffset({.scaleX = scale, .scaleY = scale, .alpha = Easing{.curve = Easing::Curve::Smooth}(share)});
}

}  // namespace ladle
