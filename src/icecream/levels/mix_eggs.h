#pragma once

#include "icecream/cutter.h"
#include "icecream/mini_game.h"
#include "icecream/mix_circle.h"

namespace ladle::icecream {

/// Mix the eggs: stirring clockwise round the bowl with the finger down whisks the mix, and after a change to the
/// hand mixer whips it light.
class MiniGameMixEggs : public MiniGame {
 public:
  explicit MiniGameMixEggs(Node& container);

  void upd() override;
  void mDown() override { trail_.setPress(true); }
  void mUp() override { trail_.setPress(false); }
  void free() override;

 private:
  void stateIntro();
  void stateGame();
  void stirred();

  int animFrm_ = 30;
  Cutter trail_{Cutter::kGreen};
  MixCircle stir_;
};

}  // namespace ladle::icecream
