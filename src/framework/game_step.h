#pragma once

#include <memory>

namespace ladle {

class Clip;

/// One step of a game. Step n is shown on frame n + 1 of the game's holder clip.
class IGameStep {
 public:
  virtual ~IGameStep() = default;

  /// The holder already shows the step's frame.
  virtual void play(Clip& main) = 0;
  virtual void dispose() {}
  /// The step's units of progress; 0 leaves the bar's total as it was.
  virtual int singleTotalStep() const { return 0; }
};

/// A game's list of steps.
class IStepFactory {
 public:
  virtual ~IStepFactory() = default;

  /// A new step, or null for a number outside the list.
  virtual std::unique_ptr<IGameStep> getClassNameByStep(int step) const = 0;
};

/// What a game sets around its steps: a menu between them, a progress bar, an advert. The main game has none of it.
class StepFittings {
 public:
  virtual ~StepFittings() = default;

  virtual void showMenu() {}
  virtual void hideMenu() {}
  virtual void resetProgress() {}
  virtual void setProgressTotal(int) {}
  virtual void addProgress() {}
  virtual void moreGames() {}
  /// Step 7 has started.
  virtual void calling() {}
};

}  // namespace ladle
