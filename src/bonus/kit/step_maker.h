#pragma once

#include <memory>

#include "bonus/kit/bonus_entry.h"

namespace ladle {

/// A row of a game's step table: makes the step `Step` for the game, with the same further arguments each time.
template <class Step, class... Arguments>
StepMaker makeStep(Arguments... arguments) {
  return [arguments...](BonusPlay& game) { return std::make_unique<Step>(game, arguments...); };
}

}  // namespace ladle
