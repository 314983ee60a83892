#pragma once

#include <optional>

#include "display/geometry.h"

namespace ladle {

/// The halving knife's drift over the board: where it is, how fast it goes and how hard it is pulled toward the
/// point it aims at. One tick of it is the same whether the knife is moved or its course is only foreseen, so that
/// what the hint foresees is what the knife then does.
struct KnifeCourse {
  Point at;
  Point speed;
  Point pull;

  /// The course one tick on, drawn toward `aim` and kept inside `reach` when there is one: at the edge the knife
  /// stops short rather than pushing on, and the next aim draws it back in.
  [[nodiscard]] KnifeCourse next(Point aim, const std::optional<Rect>& reach) const;
};

}  // namespace ladle
