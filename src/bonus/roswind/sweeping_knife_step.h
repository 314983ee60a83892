#pragma once

#include <vector>

#include "display/clip.h"
#include "framework/game_step.h"

namespace ladle {

class BonusPlay;

/// A dashed cut mark on a jelly slab. Upright ones are cut by the upright knife, turned ones by the level knife.
class KnCutV : public Clip {
 public:
  explicit KnCutV(const Seed& seed) : Clip(seed) {}
};

/// Roswind's second step: the set jellies are chopped into jewels. The knife sweeps to and fro over the slabs,
/// level along them or upright across them; the child turns it (`btnRot`) and chops (`btnCut`) when the blade is
/// over a cut mark. A chop holds the knife still while it comes down, then cuts every mark under it, and the clip
/// named `gap` at that mark's place plays on from its frame 2, so that the pieces there are seen to part. A tapping
/// hand shows on the chop button while a chop would cut (`hdCut`), and on the turn button while turning leads on
/// (`hdRot`); otherwise a hand that does not press waits over the button that comes next (`hdWait`, `hdWaitRot`).
/// After the last cut the knife is hidden and `knfAway`, at its place, plays from its label `level` or `upright`.
class SweepingKnifeStep : public IGameStep {
 public:
  static constexpr int kTicks = 11;

  explicit SweepingKnifeStep(BonusPlay& game) : game_(game) {}
  void play(Clip& main) override;
  void dispose() override;
  int singleTotalStep() const override { return kTicks; }

 private:
  enum class Axis { Level, Upright };

  void chop();
  void turn();
  void tick();
  void turnSweep();
  void sweep();
  void cut();
  void openGapUnder(const Clip& mark);
  void liftKnifeAway();
  void showHints();
  bool underBlade(const Ref<Clip>& mark) const;
  bool inReach(Axis axis) const;

  BonusPlay& game_;
  Ref<Clip> clip_;
  Ref<Clip> knife_;
  std::vector<Ref<Clip>> level_;    ///< turned marks, cut by the level knife
  std::vector<Ref<Clip>> upright_;  ///< upright marks
  int cutCount_ = 0;
  int chopIn_ = 0;
  bool turnDue_ = true;
  int direction_ = 1;
  Axis axis_ = Axis::Upright;  // the first turn makes it level
  double targetRotation_ = 0;
  Hooks hooks_;
};

}  // namespace ladle
