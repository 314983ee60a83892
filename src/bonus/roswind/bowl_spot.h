#pragma once

#include "display/clip.h"
#include "display/hooks.h"

namespace ladle {

/// The hint of the berries step: a dashed outline of the bowl where it must be brought, under the falling berry,
/// and the hand that brings it. The step places it and fades it; this clip only answers the bowl: as the bowl comes
/// into the outline, the outline fades back, so that the child sees the bowl fit, and the hand alone stays on it.
class BowlSpot : public Clip {
 public:
  explicit BowlSpot(const Seed& seed);

 private:
  void answerTheBowl();

  Hooks watching_{watch()};
};

}  // namespace ladle
