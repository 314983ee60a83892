#pragma once

#include "display/clip.h"
#include "framework/game_step.h"

namespace ladle {

class BonusPlay;

/// One drop falls again and again, and the child catches it in a box that follows the finger sideways. A catch
/// fills the box by one; a miss flashes and takes one out again. The step ends when the box is full.
class DropCatchStep : public IGameStep {
 public:
  DropCatchStep(BonusPlay& game, int ticks) : game_(game), ticks_(ticks) {}
  void play(Clip& main) override;
  void dispose() override;
  int singleTotalStep() const override { return ticks_; }
  int count() const { return count_; }

 private:
  void tick();
  void judge();

  BonusPlay& game_;
  int ticks_;
  Ref<Clip> clip_;
  Ref<Clip> flash_;
  int count_ = 0;
  int best_ = 0;
  Hooks hooks_;
};

}  // namespace ladle
