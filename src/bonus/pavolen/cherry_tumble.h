#pragma once

#include "bonus/kit/missed_drop.h"
#include "display/clip.h"

namespace ladle {

/// Where a missed topping goes. The toppings step judges a falling cherry and lifts it back to the top at once, so
/// on its own a miss would only vanish; this clip, beside the coupe and the cherry in the step clip, carries each
/// missed cherry on from where it was judged: glancing off the ice cream's shoulder when it came down on the edge,
/// or dropping straight past when it was well clear. It only shows.
class CherryTumble : public Clip, public MissedDrop {
 public:
  using Clip::Clip;

  void missed(Point at, int look, double offBox) override;
};

}  // namespace ladle
