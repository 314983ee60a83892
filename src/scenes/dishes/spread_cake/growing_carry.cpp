#include "scenes/dishes/spread_cake/growing_carry.h"

#include <algorithm>
#include <memory>

#include "display/lifetime.h"

namespace ladle {
namespace {

/// The share of what is left to grow that a carried thing grows each tick, so that one long move of the finger does
/// not double it at once: it leaves where it lay at its own size and swells as it goes.
constexpr double kCatchUp = 0.5;

}  // namespace

void growOnTheWay(Hooks& hooks, Clip& carried, Point to, double grows, double rises) {
  const Point from = carried.position();
  const double own = carried.scaleX();
  const Point way = to - from;
  const double length = way.x * way.x + way.y * way.y;
  if (length <= 0) return;
  hooks.onTick(
      [carried = Ref<Clip>(carried), from, way, length, own, grows, rises, shown = std::make_shared<double>()] {
        Clip* held = carried.get();
        if (!held) return;
        const Point gone = held->position() - from;
        const double along = std::clamp((gone.x * way.x + gone.y * way.y) / length, 0.0, 1.0);
        *shown += (along - *shown) * kCatchUp;
        held->setScale(own * (1 + (grows - 1) * *shown));
        held->setShownOffset({.y = -rises * *shown});
      });
}

double carriedRise(const Clip& carried) { return carried.position().y - carried.shownPose().y; }

}  // namespace ladle
