#pragma once

#include <memory>
#include <optional>

#include "display/clip.h"
#include "icecream/gui_ctrl.h"
#include "icecream/level_progress.h"
#include "icecream/mini_game.h"

namespace ladle::icecream {

class WinLoad;

/// The game screen: the running level, the overlay around it and the window between levels. It plays the levels
/// in their fixed order, feeds the running one the pointer and the device, and ends the game after the last.
class Game : public Clip {
 public:
  /// The level after the last; asking for it ends the game.
  static constexpr int kLevelCount = 15;

  Game();
  ~Game() override;

  static Game& INS();

  /// Builds the level at the current index, or ends the game after the last.
  void newLevel();
  /// Counts the level done and opens the window; praise only for a level that was finished.
  void completeLevel(bool showWellDone = true);
  /// The overlay's Skip and Exit.
  void skipLevel();
  void exitGame();
  /// The window hides the level while it is up.
  void hideWin();
  void showWin();
  void hideGui(bool visible = false);
  /// Counts a passage of the window; false when an advert is due.
  bool showAdds();
  void resetProgress() { levelNowNum_ = 0; }
  /// Stops listening and leaves the display.
  void free();

  int levelNowNum() const { return levelNowNum_; }
  MiniGame* levelNow() const { return levelNow_.get(); }
  LevelProCtrl& levelPro() { return *levelProCtrl_; }
  WinLoad& winLoad() { return *winLoad_; }
  GuiCtrl& gui() { return *gui_; }

  /// The pointer in design units.
  int xm() const;
  int ym() const;

  // What the loop and the device report, in display units and in g.
  int px = 0;
  int py = 0;
  int dx = 0;
  int dy = 0;
  double zx = 1;
  std::optional<double> accelX;
  std::optional<double> accelY;
  std::optional<double> accelZ;

 private:
  void loop();
  void mDown();
  void mUp();
  bool levelShows() const { return levelNow_ && levelNow_->visible(); }

  Ref<Node> gameCont_;
  Ref<WinLoad> winLoad_;
  std::unique_ptr<GuiCtrl> gui_;
  std::unique_ptr<LevelProCtrl> levelProCtrl_;
  std::unique_ptr<MiniGame> levelNow_;
  int levelNowNum_ = 0;
  int addsDelay_ = 6;
  int addsDelayNow_ = 6;
  Hooks listening_{watch()};
};

}  // namespace ladle::icecream
