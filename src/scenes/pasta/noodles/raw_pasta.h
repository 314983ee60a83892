#pragma once

#include "display/clip.h"

namespace ladle {

/// The raw pasta on its plate: ribbons show the bottle that coloured them, the other shapes a frame of their own.
class RawPasta : public Clip {
 public:
  explicit RawPasta(const Seed& seed);
};

}  // namespace ladle
