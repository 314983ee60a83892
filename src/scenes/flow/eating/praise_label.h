#pragma once

#include "display/clip.h"

namespace ladle {

/// A word of praise in the player's language, written into its field `txt` when it appears.
class PraiseLabel : public Clip {
 public:
  explicit PraiseLabel(const Seed& seed);
};

}  // namespace ladle
