#pragma once

#include <memory>

#include "display/hooks.h"
#include "icecream/mini_game.h"
#include "icecream/sim_button.h"

namespace ladle::icecream {

/// The closing screen: praise, Play again, More games and the sound toggles, with the overlay put away. Play again
/// starts the levels from the first and leaves for the main game's title.
class MiniGameCongratulations : public MiniGame {
 public:
  explicit MiniGameCongratulations(Node& container);
  ~MiniGameCongratulations() override;

  void free() override;

 private:
  void layOut();
  void playAgain();

  std::unique_ptr<BtnSfx> sfx_;
  std::unique_ptr<BtnMus> mus_;
  Hooks moreGames_{mc().watch()};
  Hooks play_{mc().watch()};
};

}  // namespace ladle::icecream
