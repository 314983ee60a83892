#pragma once

#include "bonus/kit/bonus_entry.h"

namespace ladle {

/// The jewel-box cake game: jellies set in three colours and chopped into jewels, folded into cream in the mould,
/// set and turned out, filled with syrup, crowned with catching berries, and eaten.
class roswind_Main : public BonusEntry {
 public:
  explicit roswind_Main(const Seed& seed);
};

/// Its main clip.
class McMainRSW : public BonusMainClip {
 public:
  explicit McMainRSW(const Seed& seed);
};

}  // namespace ladle
