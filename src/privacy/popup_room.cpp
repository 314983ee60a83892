/*
 * Puts a node in the middle of a room, scaled by the height alone, either at once or by easing
 * from its present pose, which is copied before the steps overwrite it.
 */
#include "privacy/popup_room.h"

#include "display/library/easing.h"

namespace ladle {

void PopupRoom::place(Node& popups, double width, double height, double designHeight, bool glide) {
  const Point to{width / 2, height / 2};
  // A room 576 high with a design height of 768 gives a scale of 0.75.
  const double scale = height / designHeight;
  motion_.stop();
  if (!glide) {
    popups.setScale(scale);
    popups.setPosition(to);
    return;
  }
  const Point from = popups.position();
  const double fromScale = popups.scaleX();
  motion_.play(
      {popups}, kTicks,
      [&popups, from, to, fromScale, scale](int age) {
        const double done = Easing{.curve = Easing::Curve::Smooth}(static_cast<double>(age) / kTicks);
        popups.setScale(fromScale + (scale - fromScale) * done);
        popups.setPosition({from.x + (to.x - from.x) * done, from.y + (to.y - from.y) * done});
      },
      [&popups, to, scale] {
        popups.setScale(scale);
        popups.setPosition(to);
      });
}

}  // namespace ladle
