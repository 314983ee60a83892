#pragma once

#include "display/clip.h"
#include "display/hooks.h"

namespace ladle {

/// The bowl that catches the blueberries. The step keeps it under the finger, wherever that was when the last berry
/// fell in; on its last frame, the bowl full, it is carried over to the cake (the step clip's `cake`) and its own
/// timeline tips the berries out onto the cake's top. It only shows: its place in the step stays where the finger
/// left it.
class CrowningBowl : public Clip {
 public:
  explicit CrowningBowl(const Seed& seed);

 private:
  void carryOver();

  Hooks carrying_{watch()};
  int ticks_ = 0;
  double towards_ = 0;  ///< how far the cake stands from where the bowl was left, set as the carry begins
};

}  // namespace ladle
