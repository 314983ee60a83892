#pragma once

#include "icecream/mini_game.h"

namespace ladle::icecream {

/// Crack four eggs over the bowl: the knife follows the finger's height, and a quick stroke down with the knife
/// low knocks the egg. Three knocks break an egg; the fourth egg in the bowl ends the level.
class MiniGameBrokeEggs : public MiniGame {
 public:
  explicit MiniGameBrokeEggs(Node& container);

 private:
  void stateIntro();
  void stateGame();
  void placeKnife();

  int blowValue_ = 0;
};

}  // namespace ladle::icecream
