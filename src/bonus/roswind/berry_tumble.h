#pragma once

#include "bonus/kit/missed_drop.h"
#include "display/clip.h"

namespace ladle {

/// Where a missed blueberry goes. The berries step lifts a judged berry back to the top at once, so on its own a
/// miss would only vanish beside the bowl; this clip carries each missed one on down to the counter, where it
/// bumps and rolls away on the side it fell, away from the bowl. It only shows.
class BerryTumble : public Clip, public MissedDrop {
 public:
  using Clip::Clip;

  void missed(Point at, int look, double offBox) override;
};

}  // namespace ladle
