#include "bonus/roswind/crowning_bowl.h"

#include <algorithm>
#include <string_view>

#include "display/library/easing.h"

namespace ladle {
namespace {

constexpr int kCarryTicks = 8;              // as long as the full bowl's timeline takes to lift it to the tip
constexpr std::string_view kCake = "cake";  // what it is carried over to, in the step clip
constexpr int kAfterTheCatch = -1;          // it looks once the step has placed the bowl this frame

}  // namespace

CrowningBowl::CrowningBowl(const Seed& seed) : Clip(seed) {
  setTakesPointer(false);
  carrying_.onTick([this] { carryOver(); }, kAfterTheCatch);
}

void CrowningBowl::carryOver() {
  if (!onLastFrame()) {
    // Sent back to its catching frames, it is under the finger again, and is carried over afresh when full.
    if (ticks_ > 0) setShownOffset({});
    ticks_ = 0;
    return;
  }
  if (ticks_ >= kCarryTicks) return;
  if (ticks_ == 0) {
    const auto* step = dynamic_cast<const Clip*>(parent());
    const Clip* cake = step ? step->find(kCake) : nullptr;
    if (!cake) return;
    towards_ = cake->x() - x();
  }
  const double share = std::min(1.0, 1.0 * ++ticks_ / kCarryTicks);
  setShownOffset({.x = towards_ * Easing{.curve = Easing::Curve::Smooth}(share)});
}

}  // namespace ladle
