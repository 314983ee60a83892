#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "display/clip.h"
#include "framework/game_step.h"

namespace ladle {

class BusEventListener;
class Store;

/// All that differs between the games' controllers.
struct StepRules {
  enum class Saving {
    None,       ///< the main game
    Following,  ///< keeps the step after the one shown, and resumes only when asked with `kResume`
    Current,    ///< keeps the step shown, and resumes there on "loadLastGame"
  };

  Saving saving = Saving::None;
  int closingFrame = 0;  ///< shown on `kClose`; 0 is the holder's last
};

/// Shows the steps that a game's bus asks for on its holder clip, and counts them.
class GameMainController {
 public:
  /// Requests that name no step. The last two are known to `Saving::Following` only.
  static constexpr int kClose = -99;
  static constexpr int kStartOnly = -2;
  static constexpr int kResume = -1;

  /// The fittings, like the step factory, must outlast the controller.
  explicit GameMainController(StepRules rules = {}, StepFittings* fittings = nullptr);

  /// `gameSteps` is the finale's number. `gameName` names the game's bus and its store.
  void setGameDate(Clip& main, int gameSteps, std::string_view gameName, const IStepFactory& stepFactory);
  /// Abandons the step on show for the next.
  void skip();
  /// Once a step has started: the one that follows it.
  int counter() const { return counter_; }

 private:
  void request(std::optional<int> step);
  bool show(int step);
  void close();
  void countAndSave();
  int resumedStep() const;
  void restartOverlay();
  BusEventListener& bus() const;
  Store& store() const;

  StepRules rules_;
  StepFittings noFittings_;
  StepFittings& fittings_;
  Ref<Clip> main_;
  int totalSteps_ = 0;
  std::string gameName_;
  const IStepFactory* stepFactory_ = nullptr;
  int counter_ = 0;
  long requests_ = 0;
  std::shared_ptr<IGameStep> stepNow_;
  Hooks hooks_;
};

}  // namespace ladle
