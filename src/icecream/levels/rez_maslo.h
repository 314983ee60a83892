#pragma once

#include "icecream/cut_line_ctrl.h"
#include "icecream/cutter.h"
#include "icecream/mini_game.h"

namespace ladle::icecream {

/// Cut the butter: ten cuts, each along the line that the clip shows on its stop.
class MiniGameRezMaslo : public MiniGame {
 public:
  explicit MiniGameRezMaslo(Node& container);

  void upd() override;
  void mDown() override;
  void mUp() override;
  void free() override;

 private:
  void stateIntro();
  void stateGame();
  void cutDone();
  /// While the finger is down a knife is in it, so that the trail reads as a cut.
  void holdKnife();

  int frmCutLine_ = 20;
  Cutter trail_;
  CutLineCtrl cutLine_{trail_};
  Ref<Clip> blade_;
  double reach_ = 0;  ///< 0 with the knife away above the screen, 1 with it in the finger
  Point grip_;        ///< where the finger holds it, or last held it
};

}  // namespace ladle::icecream
