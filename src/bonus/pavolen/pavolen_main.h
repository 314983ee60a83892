#pragma once

#include "bonus/kit/bonus_entry.h"

namespace ladle {

/// The cherry ice cream game: cherries stoned and halved, a vanilla custard cooked, a cherry sauce simmered, the
/// custard churned and rippled with the sauce, frozen, scooped into the coupe, topped with caught cherries, and
/// eaten. It goes on from the step where it was left.
class IceCream_Main : public BonusEntry {
 public:
  explicit IceCream_Main(const Seed& seed);
};

/// Its main clip.
class McMainPVL : public BonusMainClip {
 public:
  explicit McMainPVL(const Seed& seed);
};

}  // namespace ladle
