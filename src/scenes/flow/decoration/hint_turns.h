#pragma once

#include "display/clip.h"
#include "display/hooks.h"
#include "display/lifetime.h"

namespace ladle {

/// The laid table's two hands take turns, so that a child who cannot read is never shown two things at once: first
/// the hand on the cards, then the hand on Next, once something was chosen or once the child has waited a while with
/// no finger on the screen. The hand that leaves fades out before the next one fades in.
class HintTurns {
 public:
  /// Without a finger on the screen for this long, Next's hand takes over from the cards' hand.
  static constexpr Millis kWaitForNext = 5000;

  /// `screen` holds the cards' hand as `tip`; presses anywhere on it restart the wait.
  explicit HintTurns(Clip& screen);

  /// Starts the wait; called when the screen sets itself up.
  void begin();
  /// The Next button has just been shown: its hand stays away until its turn.
  void nextShown(Clip& next);
  /// Something was put on the table: Next's turn.
  void chosen() { nextsTurn(); }

 private:
  void wait();
  void nextsTurn();
  void showNextHand();

  Clip& screen_;
  Ref<Clip> nextHand_;
  bool nextsTurn_ = false;
  Hooks waiting_;  ///< the wait for Next's turn, restarted by every press
  Hooks fading_;   ///< the hands' fades
};

}  // namespace ladle
