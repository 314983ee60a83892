#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bonus/kit/bonus_fittings.h"
#include "bonus/kit/bonus_play.h"
#include "display/clip.h"
#include "framework/game_step.h"
#include "scenes/flow/scene_host.h"

namespace ladle {

class GameMainController;

/// Makes one step of a game.
using StepMaker = std::function<std::unique_ptr<IGameStep>(BonusPlay&)>;

/// A bonus game as the step host opens it: it builds the game's main clip inside itself, binds a new step
/// controller of the game's own to it and asks for the start step. Each visit is a new entry.
class BonusEntry : public Clip, public BonusPlay, public IStepFactory, public BonusStart {
 public:
  BonusEntry(const Seed& seed, const BonusRules& rules, std::vector<StepMaker> steps);
  ~BonusEntry() override;

  void startGame() override;
  std::unique_ptr<IGameStep> getClassNameByStep(int step) const override;
  /// Closes the game on its closing frame.
  void dispose();
  void armMoreGames(Clip& button) override { fittings_.armMoreGames(button); }
  Clip* main() const { return main_.get(); }

 protected:
  void retiring() override;

 private:
  void reset_funccc();
  void startFuncclass();

  std::vector<StepMaker> steps_;
  BonusFittings fittings_{*this};
  std::unique_ptr<GameMainController> controller_;
  Ref<Clip> main_;
  bool inited_ = false;
};

/// A game's main clip: step n on frame n + 1, then the finale, whose Replay leads back to the dish menu.
class BonusMainClip : public Clip {
 public:
  BonusMainClip(const Seed& seed, const BonusRules& rules);

  /// Step 7 has started: the advert.
  void calling();
  void reply_func();

 private:
  void enterFinale();

  const BonusRules& rules_;
  Hooks replay_{watch()};
};

}  // namespace ladle
