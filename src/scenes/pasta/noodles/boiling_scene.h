#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Pasta with pan sauce, step 3: water into the pot and on to boil, the pasta stirred until cooked, then drained,
/// shaken dry and tipped into the bowl.
class BoilingScene : public Scene {
 public:
  explicit BoilingScene(const Seed& seed);

 private:
  /// The drops that fall from the colander.
  void drips(bool falling);
  void tap(bool byMove);
};

}  // namespace ladle
