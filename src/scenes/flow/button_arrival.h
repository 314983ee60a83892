#pragma once

#include <initializer_list>
#include <vector>

#include "display/clip.h"
#include "display/tick_player.h"

namespace ladle {

/// Brings the host's hidden buttons into sight with a little pop from their middles, so that a Next or a Replay
/// never appears at once. Only the picture moves: a button can be pressed from the moment it shows.
class ButtonArrival {
 public:
  explicit ButtonArrival(const Lifetime::Watch& owner) : motion_(owner) {}

  /// Shows the buttons; those that were hidden pop up, those already in sight stay as they are.
  void show(std::initializer_list<Clip*> buttons);

 private:
  /// Puts the buttons still popping where they belong.
  void settle();

  TickPlayer motion_;
  std::vector<Ref<Clip>> popping_;
};

}  // namespace ladle
