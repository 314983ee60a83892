/*
 * Moves the knife one tick as a damped chase: distance to the aim feeds the pull, the pull the
 * speed, the speed the position.
 */
#include "bonus/pavolen/knife_course.h"

namespace ladle {
namespace {

constexpr double kPullKept = 0.87;
constexpr double kSpeedKept = 0.8;
constexpr double kPullPerUnit = 1.0 / 100;
constexpr double kSpeedPerPull = 1 / 1.5;

}  // namespace

KnifeCourse KnifeCourse::next(Point aim, const std::optional<Rect>& reach) const {
  KnifeCourse on = *this;
  // From rest, an aim 100 units off gives pull 1 and speed 0.67.
  on.pull.x = pull.x * kPullKept + (aim.x - at.x) * kPullPerUnit;
  on.pull.y = pull.y * kPullKept + (aim.y - at.y) * kPullPerUnit;
  on.speed.x = speed.x * kSpeedKept + on.pull.x * kSpeedPerPull;
  on.speed.y = speed.y * kSpeedKept + on.pull.y * kSpeedPerPull;
  const Point drifted{at.x + on.speed.x, at.y + on.speed.y};
  on.at = reach ? reach->clamp(drifted) : drifted;
  // Only the axis that was clamped is zeroed, so the knife can still slide along the edge.
  if (on.at.x != drifted.x) on.speed.x = on.pull.x = 0;
  if (on.at.y != drifted.y) on.speed.y = on.pull.y = 0;
  return on;
}

}  // namespace ladle
