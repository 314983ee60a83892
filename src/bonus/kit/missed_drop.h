#pragma once

#include "display/geometry.h"

namespace ladle {

/// A clip beside a catching step's drop, named `fall`, that carries a missed drop on from where it was judged, so
/// that a miss is seen going past instead of only vanishing. The step tells it of each miss; it only shows.
class MissedDrop {
 public:
  virtual ~MissedDrop() = default;
  /// The drop was judged at `at`, in the step clip's units, showing its frame `look`, `offBox` from the box's middle.
  virtual void missed(Point at, int look, double offBox) = 0;
};

}  // namespace ladle
