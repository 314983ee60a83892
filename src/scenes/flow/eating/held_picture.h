#pragma once

#include "display/clip.h"
#include "display/hooks.h"

namespace ladle {

/// Moves the picture of the thing in the child's hand so that it never pops. The holder follows the finger; its part
/// `held` rises from where the thing lay into the hand, fades when the hand puts it aside, and lies down again where
/// it lay until the hand takes it up once more.
class HeldPicture {
 public:
  explicit HeldPicture(const Lifetime::Watch& owner) : hooks_(owner) {}

  /// The holder is already at the finger; `lay` is where its origin lay before, in the holder's parent. The part
  /// starts there, turned as it lay, and comes to the holder's origin upright in a short eased arc.
  void rise(Clip& holder, Point lay);
  /// Lays the part back where it lay before its first rise, turned as it lay there, and fades it in; it stays there
  /// however the holder follows the finger or swings, until it next rises.
  void lieDown(Clip& holder);
  /// Lays the part down out of the way as it fades out, and then hides the holder.
  void putAside(Clip& holder);
  void stop() { hooks_.clear(); }

 private:
  Hooks hooks_;
  Point lay_;        ///< where the part lay before its first rise, in the holder's parent
  double laid_ = 0;  ///< how it was turned there
  bool risen_ = false;
};

}  // namespace ladle
