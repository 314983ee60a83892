#include "bonus/pavolen/cherry_tumble.h"

#include <cmath>

namespace ladle {
namespace {

// From the coupe's middle, in the step clip's units: within this a missed cherry still comes down on the ice
// cream's sloping shoulder (half the heap and the fruit's own half); further out it passes clear of it.
constexpr double kShoulderReach = 170;

}  // namespace

void CherryTumble::missed(Point at, int look, double offBox) {
  setPosition(at);
  if (std::abs(offBox) >= kShoulderReach) {
    gotoAndPlay("past");
  } else {
    gotoAndPlay(offBox < 0 ? "glance_left" : "glance_right");
  }
  if (Clip* fruit = find("fruit")) fruit->gotoAndStop(look);
}

}  // namespace ladle
