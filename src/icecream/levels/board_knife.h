#pragma once

#include "display/clip.h"
#include "display/geometry.h"
#include "display/lifetime.h"

namespace ladle::icecream {

/// How the egg level's knife looks, apart from where it is held: it lies on its board until the finger takes it up,
/// when the cook's hand lifts it from there to where it is held; and it is carried back to the board by that hand,
/// either at once from the knock that broke an egg (so that the egg falls open with no hand over it) or, once
/// the finger has kept still for a while, from the height where the level holds it at rest. There is one knife at a
/// time: `held`, the knife that follows the finger, in the cook's hand; and `lying`, where there is one, on its
/// board on frame 1, unseen from frame 2 while the knife is held, carried back from the knock from frame 8 and from
/// the rest height from frame 15.
class BoardKnife {
 public:
  enum class From { knock, rest };

  BoardKnife(Clip& held, Clip* lying);

  void takeUp();
  void layDown(From from);
  /// Once an update: whether the finger moved since the last one.
  void update(bool moved);
  /// Held, and the finger has kept still long enough for the knife to go back.
  [[nodiscard]] bool idle() const;
  /// In the cook's hand, off its board.
  [[nodiscard]] bool held() const { return inFinger_; }

 private:
  void placeLifted();

  Ref<Clip> held_;
  Ref<Clip> lying_;
  Point home_;
  double lift_ = 1;  // from 0 on the board to 1 where it is held
  bool inFinger_ = false;
  int stillFor_ = 0;
};

}  // namespace ladle::icecream
