#pragma once

#include "display/library/timeline.h"
#include "display/node.h"
#include "display/tick_player.h"

namespace ladle {

/// How a consent popup or the privacy rules leave. What a press takes down goes at once, with its buttons and
/// listeners, so nothing about a press changes; only a still picture of it, taken the moment before, stays behind to
/// sink a little and fade, and takes no pointer while it does.
class PopupExit {
 public:
  static constexpr int kTicks = 6;         ///< the picture has faded away after this many ticks
  static constexpr double kSink = 34;      ///< how far a popup sinks as it fades, in the panel's own units
  static constexpr int kShadeTicks = 7;    ///< a shade that goes with it fades as the popups' shades do
  static constexpr double kShrink = 0.97;  ///< a leaving panel draws back a little as it sinks
  static constexpr double kWholeSize = 1;  ///< the shrink of a picture that keeps its size as it goes

  /// `sink` is how far the picture sinks as it fades: a screen that rose into place goes back the way it came.
  /// `shrink` is the share of its size that it draws back to; 1 for a picture that only fades where it lies.
  explicit PopupExit(double sink = kSink, double shrink = kShrink);

  /// Lays a picture of what `panel` shows now into `into`, just under the panel when it stands there too, and lets
  /// it go. `leftOut` is kept out of the picture; `shade`, when given, is laid under it and only fades. A picture
  /// still leaving from before goes at once, so that two never fade on top of each other.
  void leave(const Node& panel, Node& into, Node* leftOut = nullptr, Owned<Node> shade = {});
  /// Takes a picture that is still leaving away at once.
  void cut();
  /// How many ticks the picture still needs, 0 when none is leaving.
  int ticksLeft() const;

 private:
  /// Every tick the picture is seen, from when it is laid down to when it has gone.
  int length() const;
  void step(int age);

  Motion sinking_;
  TickPlayer fading_;
  Ref<Node> still_;
  Ref<Node> sheet_;
  Ref<Node> shade_;
};

}  // namespace ladle
