#pragma once

#include "display/clip.h"

namespace ladle {

/// A drinking animation on a frame of the meal's cup. On its last frame it stops and tells the cup that the drink is
/// over.
class CupNotifier : public Clip {
 public:
  CupNotifier(const Seed& seed, int endFrame);
};

}  // namespace ladle
