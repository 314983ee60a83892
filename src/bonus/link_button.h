#pragma once

#include "display/clip.h"

namespace ladle {

/// A button that leads straight into a bonus game: as it appears, it asks that game for the step where play begins.
class BtnNextLink : public Clip {
 public:
  /// `number` 1 to 4: gantrel, millory, roswind, pavolen.
  BtnNextLink(const Seed& seed, int number);

  void addEvent_func();

 private:
  int number_;
};

}  // namespace ladle
