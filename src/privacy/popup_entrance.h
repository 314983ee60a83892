#pragma once

#include "display/node.h"
#include "display/tick_player.h"
#include "privacy/popup_exit.h"

namespace ladle {

/// How a consent popup comes and goes, as the game's other dialogs do: the shade fades in, the panel drops in and
/// settles with a little bounce, then its buttons and keys pop up one after another; on closing, the shade eases away.
/// A popup that follows another waits, unseen, for the one before to fade away (see PopupExit).
/// Only the picture moves, so a press reaches a button wherever its pose puts it, from the first frame on.
class PopupEntrance {
 public:
  static constexpr int kShadeTicks = 7;        ///< the shade fades in, or out, over this many ticks
  static constexpr int kPanelTicks = 10;       ///< the panel's drop, overshoot and settling
  static constexpr double kPanelDrop = -90;    ///< how far above its place the panel sets out
  static constexpr int kButtonTicks = 9;       ///< one button's pop
  static constexpr int kFirstButtonDelay = 6;  ///< the first button waits for the panel to land
  static constexpr int kButtonStagger = 2;     ///< each button after the first waits this much longer
  static constexpr int kKeyStagger = 1;        ///< each key of a pad or a sum after the first waits this much longer
  static constexpr int kMostButtonDelay = 16;  ///< a popup of many buttons still shows them all soon
  /// The whole entrance, after the popup before has gone: by then every popup has settled.
  static constexpr int kTicks = PopupExit::kTicks + kMostButtonDelay + kButtonTicks;

  /// Plays a popup's entrance. The shade fades only when it was not already up, so that going from one popup to the
  /// next keeps it still while the new panel drops in. The panel and its buttons set out `after` ticks late.
  void enter(Node& shade, bool shadeWasUp, Node& panel, int after = 0);
  /// Eases the shade away, then hides it. The panel's widgets have already gone.
  void leave(Node& shade);

 private:
  /// The panel `age` ticks after it set out, and its buttons.
  static void step(Node& panel, int age);
  /// The keys in a widget's picture, the first of them setting out `delay` ticks after the panel; how many there are.
  static int popKeys(Node& widget, int age, int delay);
  static void settle(Node& panel);

  TickPlayer motion_;
};

}  // namespace ladle
