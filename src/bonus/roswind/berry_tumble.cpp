/*
 * Places a missed berry and starts its roll; offBox 0 rolls right.
 */
#include "bonus/roswind/berry_tumble.h"

namespace ladle {

void BerryTumble::missed(Point at, int /*look*/, double offBox) {
  setPosition(at);
  gotoAndPlay(offBox < 0 ? "roll_left" : "roll_right");
}

}  // namespace ladle
