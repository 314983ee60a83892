#pragma once

#include "bonus/kit/bonus_entry.h"

namespace ladle {

/// The party-cake game: the batter, the sponges in the oven, the layers and their filling, the icing, the
/// piped rosettes, and the cake eaten at the party.
class Millory_main : public BonusEntry {
 public:
  explicit Millory_main(const Seed& seed);
};

/// Its main clip.
class McMainMLY : public BonusMainClip {
 public:
  explicit McMainMLY(const Seed& seed);
};

}  // namespace ladle
