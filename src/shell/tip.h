#pragma once

#include "display/clip.h"

namespace ladle {

/// A hint that shows the player what to do. A press passes through it to what lies beneath.
class TIP : public Clip {
 public:
  explicit TIP(const Seed& seed) : Clip(seed) { makeIntangible(); }
};

}  // namespace ladle
