#pragma once

#include <cstddef>

#include "display/hooks.h"

namespace ladle {

class GameMain;

/// Fills the bar once the start-up sequence has finished, gets the sounds ready meanwhile, and then lets the document
/// clip play on.
class Preloader {
 public:
  explicit Preloader(GameMain& game);

 private:
  void startGamePreloader();
  void progressing();
  void showProgress();
  void warmUpSounds();
  void doLoadGame();

  GameMain& game_;
  int frameLoaded_ = 0;
  bool timerFired_ = false;
  bool copyEnded_ = false;      ///< the sound registry is ready for the warm-up
  bool setSoundEnded_ = false;  ///< every effect of the warm-up is made
  std::size_t setSoundsIndex_ = 0;
  Hooks startTimer_;
  Hooks registry_;
  Hooks waiting_;  ///< first the count, then the poll
};

}  // namespace ladle
