#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// What the three pasta doughs share: flour and then milk are dropped on the bowl and poured in by tipping the
/// tablet, and the step ends with the dough ready. Each dough adds its own work on the dough from frame 99 on.
class DoughScene : public Scene {
 protected:
  /// The work on the dough ends on `workEnds`; the host's Next button shows two frames later.
  DoughScene(const Seed& seed, int workEnds);
};

}  // namespace ladle
