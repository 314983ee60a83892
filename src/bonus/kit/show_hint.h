#pragma once

#include "display/clip.h"

namespace ladle {

/// Shows or hides a hand hint that the code places; one that comes back starts its gesture from the beginning.
inline void showHint(Clip* hint, bool shown) {
  if (!hint) return;
  if (shown && !hint->visible()) hint->gotoAndPlay(1);
  hint->setVisible(shown);
}

}  // namespace ladle
