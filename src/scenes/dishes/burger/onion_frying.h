#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Burger, step 3: butter melted in the pan, the chopped onion fried golden, and tipped into its bowl.
class OnionFrying : public Scene {
 public:
  explicit OnionFrying(const Seed& seed);

 private:
  void meltButter();

  int melted_ = 1;  ///< the oil's frame, as the butter melts
};

}  // namespace ladle
