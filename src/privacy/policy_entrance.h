#pragma once

#include "display/node.h"
#include "display/tick_player.h"

namespace ladle {

/// How the privacy rules come in, each time they are shown: the shade fades in while the sheet and all on it rise
/// into place with a little bounce, the close button with them, swelling from a little smaller so that it is seen
/// to arrive. Only the picture moves: the close button and the text answer from the first frame on.
class PolicyEntrance {
 public:
  static constexpr int kShadeTicks = 7;      ///< as the consent popups' shade
  static constexpr int kRiseTicks = 10;      ///< the sheet's rise, overshoot and settling
  static constexpr double kRise = 120;       ///< how far below its place the sheet sets out
  static constexpr double kCloseFrom = 0.6;  ///< the close button's size, as a share of its own, as it sets out
  static constexpr int kTicks = kRiseTicks;

  /// Plays the entrance on the screen's own layers: `shade` fades, the rest rise and `btnClose` swells.
  void enter(Node& screen);
  /// Ends an entrance at once, with every layer in its place.
  void stop(Node& screen);

 private:
  static void step(Node& screen, int age);
  static void settle(Node& screen);

  TickPlayer motion_;
};

}  // namespace ladle
