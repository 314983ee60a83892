#pragma once

#include <optional>

#include "display/hooks.h"
#include "scenes/flow/scene.h"
#include "scenes/pasta/shells/balance_game.h"

namespace ladle {

/// Stuffed shells, step 6: into the oven, where the player keeps the dish baking by tipping the tablet, and out again.
class BakingScene : public Scene {
 public:
  explicit BakingScene(const Seed& seed);

 private:
  void startAttempt();
  void stepAttempt();
  void showProgress();
  /// Puts the child `name` on the frame that stands for `share`, from 0 (its first) to 1 (its last).
  void showShare(const char* name, double share);
  void spoilt();
  void baked();
  void endAttempt();
  void hookButtons();
  void unhookButtons();

  std::optional<BalanceGame> game_;
  Hooks attempt_{watch()};
  Hooks buttons_{watch()};
  int failures_ = 0;  ///< of this scene's life; Reset keeps them
};

}  // namespace ladle
