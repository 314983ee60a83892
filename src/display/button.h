#pragma once

#include "display/clip.h"

namespace ladle {

/// A clip that takes the pointer as a whole and answers a press at once by giving way. A symbol with `button: true`
/// is one, unless a class of its own is bound to it.
class Button : public Clip {
 public:
  explicit Button(const Seed& seed);

 private:
  void setPressed(bool pressed);

  Hooks feedback_{watch()};
};

}  // namespace ladle
