#include "scenes/dishes/spread_cake/growing_carry.h"

#include <algorithm>

#include "display/lifetime.h"

namespace ladle {

void growOnTheWay(Hooks& hooks, Clip& carried, Point to, double grows) {
  const Point from = carried.position();
  const double own = carried.scaleX();
  const Point way = to - from;
  const double length = way.x * way.x + way.y * way.y;
  if (length <= 0) return;
  hooks.onTick([carried = Ref<Clip>(carried), from, way, length, own, grows] {
    Clip* held = carried.get();
    if (!held) return;
    const Point gone = held->position() - from;
    const double along = std::clamp((gone.x * way.x + gone.y * way.y) / length, 0.0, 1.0);
    held->setScale(own * (1 + (grows - 1) * along));
  });
}

}  // namespace ladle
