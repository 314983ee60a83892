#pragma once

#include "display/clip.h"
#include "display/lifetime.h"

namespace ladle::icecream {

/// How the egg level's knife looks, apart from where it is held: it lies on its board until the finger takes it up,
/// is then shown in the finger, and is carried back to the board by the cook's hand, either at once from the knock
/// that broke an egg (so that only the two hands that open the egg are seen) or, once the finger has kept still for a
/// while, from the height where the level holds it at rest. `held` is the knife that follows the finger; `lying`,
/// where there is one, plays its lift from the board from frame 2, its carry back from the knock from frame 8 and
/// from the rest height from frame 15. The held knife is hidden at once as it is carried back, so that one knife
/// goes one way.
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

 private:
  Ref<Clip> held_;
  Ref<Clip> lying_;
  bool inFinger_ = false;
  int stillFor_ = 0;
};

}  // namespace ladle::icecream
