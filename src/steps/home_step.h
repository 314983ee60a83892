#pragma once

#include "display/clip.h"
#include "framework/game_step.h"

namespace ladle {

/// The title: once it has played to its end, Play leads to the dish menu.
class HomeStep : public IGameStep {
 public:
  void play(Clip& main) override;
  void dispose() override;

 private:
  void armPlay();

  Ref<Clip> title_;
  Hooks armed_;
};

}  // namespace ladle
