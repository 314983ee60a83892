#pragma once

#include <string>
#include <string_view>

#include "display/clip.h"

namespace ladle {

/// A tap arrow on a step animation: it holds the animation on the arrow's frame until it is tapped, counts one unit
/// of progress and lets the animation go on. Each tap while it is shown counts again.
class Arrow : public Clip {
 public:
  static constexpr std::string_view NEXT_FRAME = "NEXT_FRAME";

  /// `announces` makes a tap also announce `NEXT_FRAME` on the arrow itself.
  Arrow(const Seed& seed, std::string game, bool announces = false);

 private:
  std::string game_;
  bool announces_;
};

/// A point of a traced figure, named `point_0`, `point_1`, ... in the order in which the finger must pass them.
class CutPoint : public Clip {
 public:
  explicit CutPoint(const Seed& seed) : Clip(seed) {}

  /// Its number, from the name; -1 when the name has none.
  int number() const;
};

/// The points among a clip's direct children.
int countCutPoints(const Node& holder);

}  // namespace ladle
