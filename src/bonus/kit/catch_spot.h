#pragma once

#include "display/clip.h"
#include "display/hooks.h"

namespace ladle {

/// The hint of a catching step: a dashed outline of the catcher (the jelly cake's bowl, the sundae's coupe) where it
/// must be brought, under the falling drop, and the hand that brings it. The step places it and fades it; this clip
/// only answers the catcher, the step's `box`: the hand (`pop.hand`) holds the catcher itself and leads it along to
/// the outline, a dotted way (`pop.spot.way`, drawn coming in from the left) runs in from the catcher's side, and as
/// the catcher comes into the outline, the outline fades back, so that the child sees it fit, and the hand alone
/// stays on it.
class CatchSpot : public Clip {
 public:
  explicit CatchSpot(const Seed& seed);

 private:
  void answerTheCatcher();
  void leadTheCatcher(const Clip& step, const Clip& catcher);
  void waitOutTheMiss();
  bool missShowing() const;

  Hooks watching_{watch()};
  bool hiddenForTheMiss_ = false;  ///< hidden by the miss, not by the step, and so to be shown again after it
};

}  // namespace ladle
