#pragma once

#include "display/hooks.h"
#include "display/node.h"
#include "display/tick_player.h"
#include "privacy/popup_exit.h"

namespace ladle {

/// What stands behind the first consent popups while the loading screen is put away: the loading screen's own kitchen
/// without its pot and words, so that the popups never sit on an empty screen. The pot and words fade out as it comes,
/// and when the loading screen comes back the kitchen stays where it is; the backdrop waits for the last popup's
/// picture to fade, then fades itself, so that the pot and its words only come in once the popup's words have gone.
/// It never outlasts the loading screen: should the game come on first, the backdrop goes with the loading screen.
class ConsentBackdrop {
 public:
  static constexpr int kWait = 4;       ///< ticks the backdrop waits, while the last popup's picture fades
  static constexpr int kFadeTicks = 8;  ///< then it fades over this many
  static constexpr int kTicks = kWait + kFadeTicks;

  /// Lays the backdrop just over `loading`, the loading screen about to be put away, in the same holder, with a
  /// picture of that screen as it is now fading away on top.
  void show(const Node& loading);
  /// Lets the backdrop fade away; nothing happens when none is shown.
  void leave();

 private:
  void remove();

  TickPlayer fading_;
  Hooks watching_;
  Ref<const Node> loading_;
  PopupExit going_{0, 1};
  Ref<Node> backdrop_;
};

}  // namespace ladle
