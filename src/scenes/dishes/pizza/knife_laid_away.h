#pragma once

#include "display/clip.h"
#include "display/hooks.h"

namespace ladle {

/// Once the last topping is cut, the knife leaves the hand: it is laid flat on the board's near edge where it first
/// lay, and then slides off to the left with the board, so that it is never left standing on its point in the air.
class KnifeLaidAway {
 public:
  explicit KnifeLaidAway(const Lifetime::Watch& owner) : hooks_(owner) {}

  /// The knife is where the hand left it; it goes from there.
  void start(Clip& knife);

 private:
  Hooks hooks_;
};

}  // namespace ladle
