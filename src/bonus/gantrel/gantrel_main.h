#pragma once

#include "bonus/kit/bonus_entry.h"

namespace ladle {

/// The pizza game: the dough kneaded and rolled out, tomatoes and salami cut, the sauce spread, mushrooms fried,
/// cheese grated, the toppings laid on, the pizza baked and, slice by slice, eaten. It goes on from the step where
/// it was left.
class gantrel_Main : public BonusEntry {
 public:
  explicit gantrel_Main(const Seed& seed);
};

/// Its main clip.
class McMainGNT : public BonusMainClip {
 public:
  explicit McMainGNT(const Seed& seed);
};

}  // namespace ladle
