#pragma once

#include "display/node.h"

namespace ladle::icecream {

/// Passes the device's accelerometer and two-finger zoom on to the game screen. It asks the device for neither:
/// a level that waits for a movement says so itself, so that the pointer's stand-in shows only there.
class Mobile : public Node {
 public:
  Mobile();
};

}  // namespace ladle::icecream
