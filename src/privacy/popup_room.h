#pragma once

#include "display/node.h"
#include "display/tick_player.h"

namespace ladle {

/// Where the consent popups stand: in the middle of the part of the stage that they are given, at a size that fits
/// it. When that room changes, as the cookie bar comes and goes, they glide and grow to their new place instead of
/// jumping there.
class PopupRoom {
 public:
  static constexpr int kTicks = 8;  ///< the glide from one place to the other

  /// Puts `popups` in the middle of a room `width` by `height` at the stage's top left, scaled so that a stage
  /// `designHeight` high fits it; at once, or gliding there when `glide` is set.
  void place(Node& popups, double width, double height, double designHeight, bool glide);

 private:
  TickPlayer motion_;
};

}  // namespace ladle
