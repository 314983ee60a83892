#pragma once

#include "display/node.h"

namespace ladle {

/// Makes the one thing in the player's hand lean with its sideways motion, and swing out when it stops.
class ShakeHelp {
 public:
  static ShakeHelp& getInstance();

  /// Takes a clip in place of the last, which is set upright. The speed carries over.
  void setShakeData(Node& clip);
  /// Lets go, leaving the clip as it leans.
  void stop();
  /// Lets go, setting the clip upright.
  void dispose();
  /// Null when nothing swings.
  Node* held() const { return clip_.get(); }

 private:
  void swing();

  Ref<Node> clip_;
  double restX_ = 0;  ///< trails the clip, and overshoots it
  double speed_ = 0;  ///< stage units a frame
  Hooks swinging_;
};

}  // namespace ladle
