#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Chocolate-spread cake, step 1: flour poured and spread, four eggs cracked in, beaten to a dough and set aside.
class CakeDough : public Scene {
 public:
  explicit CakeDough(const Seed& seed);
};

}  // namespace ladle
