#pragma once

#include "display/node.h"
#include "display/tick_player.h"

namespace ladle {

/// How the cookie bar comes in: it rises from under the screen's bottom edge and settles with a little bounce. Only
/// the picture moves: its button and its link answer from the first frame on.
class BarEntrance {
 public:
  static constexpr int kTicks = 10;     ///< the rise, overshoot and settling
  static constexpr double kRise = 170;  ///< how far below its place the bar sets out, a little more than its height

  /// Plays the entrance on the bar's own layers.
  void enter(Node& bar);

 private:
  static void settle(Node& bar);

  TickPlayer motion_;
};

}  // namespace ladle
