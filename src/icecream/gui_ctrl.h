#pragma once

#include <memory>

#include "display/clip.h"
#include "icecream/interfaces.h"
#include "icecream/sim_button.h"

namespace ladle::icecream {

/// The overlay around a level: Exit, Skip, More games, the logo, the hint box and the progress bar. It lays them
/// out along the edges of the visible area and wires them. The sound toggles are built but hidden, so that a child
/// cannot switch the game's sounds off during play.
class GuiCtrl : public IFreeable {
 public:
  explicit GuiCtrl(Clip& overlay);
  ~GuiCtrl() override;

  /// Whether a point of the stage lies on anything the overlay draws.
  bool covers(Point onStage) const;
  void showMoreGames(bool shown);
  void showHint(int level);
  void free() override;

 private:
  void layOut();

  Ref<Clip> overlay_;
  std::unique_ptr<BtnSfx> sfx_;
  std::unique_ptr<BtnMus> mus_;
  Hooks wiring_;
};

}  // namespace ladle::icecream
