#pragma once

#include "icecream/levels/board_knife.h"
#include "icecream/mini_game.h"

namespace ladle::icecream {

/// Crack four eggs over the bowl: the knife follows the finger's height, and a quick stroke down with the knife
/// low knocks the egg. Three knocks break an egg; the fourth egg in the bowl ends the level. The knife lies on its
/// board until the finger moves or presses in play (`BoardKnife`).
class MiniGameBrokeEggs : public MiniGame {
 public:
  explicit MiniGameBrokeEggs(Node& container);
  void mDown() override;

 private:
  void stateIntro();
  void stateGame();
  void placeKnife();
  void showHint();
  static bool fingerMoved();

  int blowValue_ = 0;
  BoardKnife look_{mc().child("knife"), mc().find("knifeRest")};
};

}  // namespace ladle::icecream
