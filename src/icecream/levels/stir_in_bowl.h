#pragma once

#include <string_view>

#include "icecream/cutter.h"
#include "icecream/mini_game.h"
#include "icecream/mix_circle.h"

namespace ladle::icecream {

/// Stir clockwise round the bowl with the finger down, in two phases: by hand, then, after the clip changes the
/// tool, with the hand mixer. Each stir takes the clip two frames on and adds a step; the finger's trail glows green.
class StirInBowl : public MiniGame {
 public:
  StirInBowl(Node& container, std::string_view symbol);

  void upd() override;
  void mDown() override { trail_.setPress(true); }
  void mUp() override { trail_.setPress(false); }
  void free() override;

 private:
  void stateIntro();
  void stateGame();
  void stirred();

  int animFrm_;
  Cutter trail_{Cutter::kGreen};
  MixCircle stir_;
};

/// Mix the eggs: whisked by hand, then whipped light with the hand mixer.
class MiniGameMixEggs : public StirInBowl {
 public:
  explicit MiniGameMixEggs(Node& container) : StirInBowl(container, "icecream/level6/McMiniGameMixEggs") {}
};

/// Whip the cream; the bowl is covered near the end of the final animation.
class MiniGameMixCream : public StirInBowl {
 public:
  explicit MiniGameMixCream(Node& container) : StirInBowl(container, "icecream/level9/McMiniGameMixCream") {}

 protected:
  void stateFinal() override;
};

}  // namespace ladle::icecream
