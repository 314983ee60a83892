#pragma once

#include "display/clip.h"
#include "framework/game_step.h"

namespace ladle {

class BonusPlay;

/// Roswind's seventh step: the syrup injector follows the finger, and while it is held on the marked spot of the
/// cake it fills it, one frame of the step clip a moment. Once full, the injector is drawn away.
class InjectorStep : public IGameStep {
 public:
  static constexpr int kTicks = 118;
  static constexpr int kFinish = 118;  ///< the first frame of the finish

  explicit InjectorStep(BonusPlay& game) : game_(game) {}
  void play(Clip& main) override;
  void dispose() override;
  int singleTotalStep() const override { return kTicks; }

 private:
  void tick();

  BonusPlay& game_;
  Ref<Clip> clip_;
  Ref<Clip> injector_;
  Ref<Clip> spot_;
  Hooks hooks_;
};

}  // namespace ladle
