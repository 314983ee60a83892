#pragma once

#include <optional>

#include "scenes/dishes/cheesecake/freezing_marker.h"
#include "scenes/flow/scene.h"

namespace ladle {

/// Cheesecake, step 4: the cake goes into the fridge and is frozen in a timed game. A snowflake runs across the
/// fridge door; a press while it is in the box freezes the cake five frames further, one outside thaws it one back.
/// Fifteen seconds are shown; when they run out Retry starts again, and from the third time Skip is offered too.
class FreezingScene : public Scene {
 public:
  explicit FreezingScene(const Seed& seed);

 private:
  void carryCake();
  void startGame();
  void tick();
  void countDown();
  void tryToFreeze();
  /// Plays the puff of cold of a good press, or the meltwater of a miss, from its start.
  void showWhatPressDid(const char* effect);
  void lightsOff();
  void runOut();
  void retry();
  void armTries();
  void showSeconds();
  void endGame();

  std::optional<FreezingMarker> marker_;
  int seconds_ = 0;
  int retries_ = 0;
  Hooks game_{watch()};       // the ticks and the Retry and Skip buttons
  Hooks tries_{watch()};      // the presses on the three press areas
  Hooks countdown_{watch()};  // the one-second timer
};

}  // namespace ladle
