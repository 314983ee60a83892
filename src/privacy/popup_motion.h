#pragma once

#include "display/library/timeline.h"

namespace ladle {

/// A movement of the popups' own, made in code the way a timeline's `enter` and `leave` are written.
inline Motion popupMotion(Pose offset, int ticks, Easing::Curve curve, int delay = 0) {
  Motion made;
  made.offset = offset;
  made.ticks = ticks;
  made.delay = delay;
  made.easing.curve = curve;
  return made;
}

}  // namespace ladle
