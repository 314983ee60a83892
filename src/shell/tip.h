#pragma once

#include "display/clip.h"

namespace ladle {

/// A hint that shows the player what to do. A press passes through it to what lies beneath.
class TIP : public Clip {
 public:
  explicit TIP(const Seed& seed) : Clip(seed) { makeIntangible(); }

  /// Keeps the hint out of sight while something passes over it, leaving whether it is shown to the code that
  /// places it: one put away meanwhile stays away once it is let go.
  void holdBack(bool held) { setShownAlpha(held ? 0 : 1); }
};

}  // namespace ladle
