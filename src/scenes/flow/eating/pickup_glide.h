#pragma once

#include "display/clip.h"
#include "display/hooks.h"

namespace ladle {

/// Carries the picture of a thing that has just been put in the hand from where it lay into the hand. The holder
/// is already at the finger; its part `held` starts where it lay, turned as it lay, and rises in a short eased arc
/// to the holder's origin, upright.
class PickupGlide {
 public:
  explicit PickupGlide(const Lifetime::Watch& owner) : hooks_(owner) {}

  /// `lay` is where the holder's origin lay before it was taken, in the holder's parent.
  void start(Clip& holder, Point lay);
  void stop() { hooks_.clear(); }

 private:
  Hooks hooks_;
};

}  // namespace ladle
