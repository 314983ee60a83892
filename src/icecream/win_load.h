#pragma once

#include "display/clip.h"

namespace ladle::icecream {

/// The window between levels: praise, Next and More games; on every sixth passage an advert and a loading bar
/// with a second Next; then it builds the next level and closes.
class WinLoad : public Clip {
 public:
  WinLoad();

  /// Opens the window from its first frame.
  void showThisWin();
  /// Closed: stopped, hidden and out of the way.
  void hideThisWin();
  /// What an advert's closing or failure does while this passage waits for it: straight on to the next level.
  /// Coming later, it changes nothing here.
  void adMobclosedFnLoading();
  void adMobclosedFnLoadingFailed() { adMobclosedFnLoading(); }

  bool showWellDone = true;

 private:
  /// The praise shows what the level just finished made: its picture's frame n is the n-th level's work.
  void showMade();
  void writeLabels();
  void wireNext(bool withMoreGames);
  void askForAdvert();
  void fillBar();
  void toNextLevel();

  Hooks buttons_{watch()};
  int timer_ = 0;
  int timerMax_;
  bool updateBar_ = false;
  bool advertAwaited_ = false;
};

}  // namespace ladle::icecream
