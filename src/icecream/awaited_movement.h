#pragma once

#include "display/hooks.h"
#include "icecream/mini_game.h"

namespace ladle::icecream {

/// Tells the device that a level waits for a shake, a pinch or a tilt, while it does and while the level shows: the
/// pointer's stand-in for the sensor is offered just then, and not over the window between levels.
class AwaitedMovement {
 public:
  AwaitedMovement(const MiniGame& level, Movement movement);

  void setWaiting(bool waiting);

 private:
  void follow();

  const MiniGame& level_;
  Movement movement_;
  bool waiting_ = false;
  bool asking_ = false;
  Hooks ticking_;
  Hooks asked_;
};

}  // namespace ladle::icecream
