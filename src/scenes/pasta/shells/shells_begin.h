#pragma once

#include "scenes/pasta/noodles/dough_scene.h"

namespace ladle {

/// Stuffed shells, step 1: flour and milk go into the bowl, and two hands knead them into a dough.
class ShellsBegin : public DoughScene {
 public:
  explicit ShellsBegin(const Seed& seed);
};

}  // namespace ladle
