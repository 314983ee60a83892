#pragma once

#include <memory>

#include "display/clip.h"
#include "icecream/interfaces.h"
#include "icecream/sim_button.h"

namespace ladle::icecream {

/// The ice-cream game's title: Play, More games, the logo, the sound toggles and the language picker.
class MainMenu : public Clip, public IFreeable {
 public:
  MainMenu();
  ~MainMenu() override;

  void free() override;

 private:
  void setUp();
  void play();
  void toGame();

  std::unique_ptr<BtnSfx> sfx_;
  std::unique_ptr<BtnMus> mus_;
  Hooks wiring_{watch()};
  Hooks play_{watch()};
  bool freed_ = false;
};

}  // namespace ladle::icecream
