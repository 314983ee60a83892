#pragma once

#include "scenes/pasta/noodles/dough_scene.h"

namespace ladle {

/// Pasta with pan sauce, step 1: flour and milk go into the bowl, the dough is gathered, one of four bottles colours
/// it (the fourth leaves it plain), and rubbing works it smooth.
class NoodleDough : public DoughScene {
 public:
  explicit NoodleDough(const Seed& seed);
};

}  // namespace ladle
