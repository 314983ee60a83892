#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Stuffed shells, step 1: flour and milk go into the bowl, and two hands knead them into a dough.
class ShellsBegin : public Scene {
 public:
  explicit ShellsBegin(const Seed& seed);
};

}  // namespace ladle
