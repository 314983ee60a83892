#pragma once

#include "display/clip.h"

namespace ladle {

/// Where a missed topping goes. The toppings step judges a falling cherry and lifts it back to the top at once, so
/// on its own a miss would only vanish; this clip, beside the coupe and the cherry in the step clip, sees each
/// judged cherry that the coupe did not gain and carries it on from where it was: glancing off the ice cream's
/// shoulder when it came down on the edge, or dropping straight past when it was well clear. It only shows.
class CherryTumble : public Clip {
 public:
  explicit CherryTumble(const Seed& seed);

 private:
  void tick();
  void tumble(const Clip& box);

  double lastX_ = 0;
  double lastY_ = 0;
  int lastCaught_ = 0;  ///< the coupe's frame: one more for each cherry on it
  int lastLook_ = 1;    ///< the cherry's frame: one, or a pair
  bool watching_ = false;
  Hooks ticking_{watch()};
};

}  // namespace ladle
