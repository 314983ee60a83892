#pragma once

#include "display/clip.h"
#include "framework/game_step.h"

namespace ladle {

class BonusPlay;

/// The pizza's grating step: every quick rub of the finger grates a little more cheese, and the clip shows its next
/// frame. No press is needed; the step ends one rub after the last frame.
class GratingStep : public IGameStep {
 public:
  static constexpr int kTicks = 107;
  /// A rub is a movement of more than this, across or up and down, from one frame to the next.
  static constexpr int kRub = 12;

  explicit GratingStep(BonusPlay& game) : game_(game) {}
  void play(Clip& main) override;
  void dispose() override;
  int singleTotalStep() const override { return kTicks; }

 private:
  void tick();

  BonusPlay& game_;
  Ref<Clip> clip_;
  int lastX_ = 0;
  int lastY_ = 0;
  Hooks hooks_;
};

}  // namespace ladle
