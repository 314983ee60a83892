#pragma once

#include "display/clip.h"

namespace ladle {

/// What a chosen dish card plays. When it has played, the menu's step ends and the cooking begins.
class CardAnimation : public Clip {
 public:
  static constexpr int kEndFrame = 12;

  explicit CardAnimation(const Seed& seed);
};

}  // namespace ladle
