#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

inline constexpr const char* kReferenceMomentSymbol = "demo/reference_moment";

/// The kitchen at its most typical, shown with `--moment`: the flour pours while the player drags the next egg into
/// the bowl. It shows every kind of thing the display draws, and gives the real-window test something to drag.
class ReferenceMoment : public Scene {
 public:
  explicit ReferenceMoment(const Seed& seed);
};

}  // namespace ladle
