#pragma once

#include "display/clip.h"
#include "framework/game_step.h"

namespace ladle {

class BonusPlay;

/// A step clip that moves on only through the arrows and traced figures placed on its frames, and ends on its
/// last frame.
class TimelineStep : public IGameStep {
 public:
  /// `playsAtOnce`: the clip plays from its first frame instead of waiting there.
  TimelineStep(BonusPlay& game, int ticks, bool playsAtOnce = false)
      : game_(game), ticks_(ticks), playsAtOnce_(playsAtOnce) {}
  void play(Clip& main) override;
  void dispose() override;
  int singleTotalStep() const override { return ticks_; }

 private:
  void end();

  BonusPlay& game_;
  int ticks_;
  bool playsAtOnce_;
  Ref<Clip> clip_;
  int pressedOn_ = 0;
  Hooks hooks_;
};

}  // namespace ladle
