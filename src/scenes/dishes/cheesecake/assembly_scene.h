#pragma once

#include "display/geometry.h"
#include "display/hooks.h"
#include "scenes/flow/scene.h"

namespace ladle {

/// Cheesecake, step 3: the cake is built in its tin, from the spray of oil to the glaze of jam: two layers of
/// biscuits and of the coloured cream, with jam between them and on top.
class AssemblyScene : public Scene {
 public:
  explicit AssemblyScene(const Seed& seed);

 private:
  /// A spoonful carried from where it is taken to the tin; the loaded spoon stays in the hand a little longer.
  void carryToTin(const char* spoon, const char* sound);
  /// The empty spoon follows the finger until it reaches `from`, or `orFrom` where there is a second place to take
  /// from.
  void takeWithSpoon(const char* from, const char* sound, const char* orFrom = "");
  /// A spray can let go away from the tin glides back to where it stood, where the hands that call for it lead on.
  void keepCanWithinReach(Point home);

  Hooks can_{watch()};
  Hooks glide_{watch()};
  Hooks lean_{watch()};
};

}  // namespace ladle
