#pragma once

#include "display/clip.h"
#include "display/hooks.h"

namespace ladle {

/// The plate laid upside down on the set mould, waiting for the child to turn the two over. While the step clip
/// waits on the frame where they were placed, they rock to and fro together about their middle, like a wheel about
/// to roll. Once the step plays on, the rocking dies away from whatever angle it had reached, so the turn that the
/// timeline plays over them sets out from there instead of jumping upright first. It only shows.
class RockingStack : public Clip {
 public:
  explicit RockingStack(const Seed& seed);

 private:
  void rock();
  /// The frame of the step clip that it waits on, as its parent group follows the step clip's frames.
  int stepFrame() const;

  Hooks rocking_{watch()};
  int age_ = 0;
  int waitingOn_ = 0;  ///< the frame it was placed on; 0 until the first tick
  int settling_ = -1;  ///< ticks since the step played on; -1 while it waits
  double leftAt_ = 0;  ///< the angle the rocking had reached when the step played on
};

}  // namespace ladle
