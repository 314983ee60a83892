#pragma once

#include <functional>

#include "display/clip.h"
#include "display/hooks.h"

namespace ladle {

/// Moves the picture of the fork in the child's hand so that it never pops. The holder follows the finger; its part
/// `held` lies on the cloth however the holder moves, until it travels from there up into the hand, and then dips into
/// the food at each tap there. Its shadow on the cloth stays there, and fades as it is lifted off.
class HeldPicture {
 public:
  explicit HeldPicture(const Lifetime::Watch& owner) : hooks_(owner), shade_(owner) {}

  /// The holder has just leapt to the finger, and `lay` is where its origin lay before, in the holder's parent: the
  /// part stays lying there, turned as it lay, however the holder follows the finger or swings, until it rises.
  void lie(Clip& holder, Point lay);
  /// The holder is at the finger. The part sets out from where it lies and comes in a short eased arc to the
  /// holder's origin, upright in the hand.
  void rise(Clip& holder);
  /// A short stab down into what the hand has tapped, once the part has come to rest in the hand.
  void stab(Clip& holder);
  void stop() {
    hooks_.clear();
    shade_.clear();
  }

  /// Where the part's origin is, in the holder's parent, and how it is turned there.
  struct Place {
    Point at;
    double turned = 0;
  };

 private:
  /// Keeps the holder's part `shade`, the shadow of the part lying, on the cloth where it lay, as dark as the part is
  /// near it.
  void keepShade(Clip& holder, Clip& held);
  /// Takes the part from where it is, over `ticks`, to where `to` says at each tick.
  void travel(Clip& holder, Clip& held, int ticks, std::function<Place(const Clip& holder)> to, bool toHand);

  Hooks hooks_;
  Hooks shade_;
  Place where_;          ///< where it was last posed while out of the hand
  bool lying_ = false;   ///< kept lying where it was
  bool inHand_ = false;  ///< come to rest in the hand
};

}  // namespace ladle
