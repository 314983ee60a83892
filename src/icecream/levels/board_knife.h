#pragma once

#include "display/clip.h"
#include "display/lifetime.h"

namespace ladle::icecream {

/// How the egg level's knife looks, apart from where it is held: it lies on its board until the finger takes it up,
/// is then shown in the finger, and goes back to the board once the finger has kept still for a while. `held` is the
/// knife that follows the finger; `lying`, where there is one, plays its lift from the board from frame 2 and its
/// return from frame 8.
class BoardKnife {
 public:
  BoardKnife(Clip& held, Clip* lying);

  void takeUp();
  void layDown();
  /// Once an update: whether the finger moved since the last one.
  void update(bool moved);

 private:
  Ref<Clip> held_;
  Ref<Clip> lying_;
  bool inFinger_ = false;
  int stillFor_ = 0;
};

}  // namespace ladle::icecream
