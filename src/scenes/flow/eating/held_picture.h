#pragma once

#include "display/clip.h"
#include "display/hooks.h"

namespace ladle {

/// Keeps the picture of the fork lying by the plate while its holder follows the finger. The child's taps before
/// the meal smell the food, cool it and drink; none of them needs the fork, so it stays where it was laid, and the
/// meal takes it up from there.
class HeldPicture {
 public:
  explicit HeldPicture(const Lifetime::Watch& owner) : hooks_(owner) {}

  /// The holder is already at the finger; `lay` is where its origin lay before, in the holder's parent. Its part
  /// `held` stays there, turned as it lay, however the holder follows the finger or swings.
  void keepLying(Clip& holder, Point lay);
  void stop() { hooks_.clear(); }

 private:
  Hooks hooks_;
};

}  // namespace ladle
