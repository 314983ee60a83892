#pragma once

#include "display/clip.h"
#include "display/hooks.h"

namespace ladle {

/// Moves the picture of the thing in the child's hand so that it never pops. The holder follows the finger; its part
/// `held` rises from where the thing lay into the hand, and fades when the hand puts it aside or takes it up again.
class HeldPicture {
 public:
  explicit HeldPicture(const Lifetime::Watch& owner) : hooks_(owner) {}

  /// The holder is already at the finger; `lay` is where its origin lay before, in the holder's parent. The part
  /// starts there, turned as it lay, and comes to the holder's origin upright in a short eased arc.
  void rise(Clip& holder, Point lay);
  /// Fades the part in or out; the holder is hidden once it is out, and shown before it comes in.
  void fade(Clip& holder, bool shown);
  void stop() { hooks_.clear(); }

 private:
  Hooks hooks_;
};

}  // namespace ladle
