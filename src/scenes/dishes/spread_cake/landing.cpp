#include "scenes/dishes/spread_cake/landing.h"

#include "display/library/easing.h"

namespace ladle {

Point landingAt(Point letGo, Point place, double time) {
  const Point way = place - letGo;
  const Easing across{};
  const Easing down{way.y > 0 ? Easing::Curve::In : Easing::Curve::Smooth};
  return {letGo.x + way.x * across(time), letGo.y + way.y * down(time)};
}

}  // namespace ladle
