#include "bonus/roswind/rocking_stack.h"

#include <cmath>
#include <numbers>

#include "display/library/easing.h"

namespace ladle {
namespace {

constexpr double kSwing = 4;     // degrees to either side
constexpr int kPeriod = 48;      // ticks for one rock there and back
constexpr int kSettleTicks = 8;  // over which the rocking dies away once the turn begins

}  // namespace

RockingStack::RockingStack(const Seed& seed) : Clip(seed) {
  setTakesPointer(false);
  rocking_.onTick([this] { rock(); });
}

int RockingStack::stepFrame() const {
  const auto* group = dynamic_cast<const Clip*>(parent());
  return group ? group->currentFrame() : 0;
}

void RockingStack::rock() {
  if (waitingOn_ == 0) waitingOn_ = stepFrame();
  double angle = 0;
  if (settling_ < 0 && stepFrame() == waitingOn_) {
    angle = kSwing * std::sin(2 * std::numbers::pi * ++age_ / kPeriod);
  } else {
    if (settling_ < 0) settling_ = 0;
    const double share = std::min(1.0, 1.0 * ++settling_ / kSettleTicks);
    angle = leftAt_ * (1 - Easing{.curve = Easing::Curve::Smooth}(share));
  }
  if (settling_ < 0) leftAt_ = angle;
  setShownOffset({.rotation = angle});
  if (settling_ >= kSettleTicks) rocking_.clear();
}

}  // namespace ladle
