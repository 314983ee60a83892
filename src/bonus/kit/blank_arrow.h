#pragma once

#include "display/clip.h"

namespace ladle {

/// An arrow on a gather step's clip. The gather driver answers a tap on it by letting the clip play on.
class BlankArrow : public Clip {
 public:
  explicit BlankArrow(const Seed& seed) : Clip(seed) { makeButton(); }
};

}  // namespace ladle
