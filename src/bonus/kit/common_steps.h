#pragma once

#include <memory>

#include "bonus/kit/base_gather_step.h"
#include "display/clip.h"
#include "framework/game_step.h"

namespace ladle {

class BonusPlay;

/// Step 0: hands over at once to the step where play begins, the first or the saved one.
class StartStep : public IGameStep {
 public:
  explicit StartStep(BonusPlay& game) : game_(game) {}
  void play(Clip& main) override;

 private:
  BonusPlay& game_;
};

/// A step that is one long animation played on by small actions (see `BaseGatherStep`).
class GatherStep : public IGameStep {
 public:
  /// `argument` 1 asks for the first product at once.
  GatherStep(BonusPlay& game, int ticks, int argument = 1) : driver_(game), ticks_(ticks), argument_(argument) {}
  void play(Clip& main) override;
  void dispose() override { driver_.dispose(); }
  int singleTotalStep() const override { return ticks_; }

 private:
  BaseGatherStep driver_;
  int ticks_;
  int argument_;
};

/// Each tap on the step clip shows its next frame, with a little bounce, until the last: eating, bite by bite.
class TapStep : public IGameStep {
 public:
  TapStep(BonusPlay& game, int ticks) : game_(game), ticks_(ticks) {}
  void play(Clip& main) override;
  void dispose() override;
  int singleTotalStep() const override { return ticks_; }

 private:
  void tap();
  void bounce();
  void end();

  BonusPlay& game_;
  int ticks_;
  Ref<Clip> clip_;
  double home_ = 0;
  double amplitude_ = 0;
  double phase_ = 0;
  bool bouncing_ = false;
  int endIn_ = 0;
  bool ended_ = false;
  Hooks hooks_;
  Hooks bounce_;
};

/// The finale: letters Replay and More games and answers them; the main clip's finale frame leads home.
class FinaleStep : public IGameStep {
 public:
  explicit FinaleStep(BonusPlay& game) : game_(game) {}
  void play(Clip& main) override;
  void dispose() override { hooks_.clear(); }

 private:
  BonusPlay& game_;
  bool replayed_ = false;
  Hooks hooks_;
};

}  // namespace ladle
