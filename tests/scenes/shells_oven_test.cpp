#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kOvenStep = 8;  ///< the host's frame of the last cooking step
constexpr int kGame = 11;     ///< the oven scene's frame of the balance game
constexpr int kDriftToRed = 10 * 30;

class ShellsOven : public PlayingGame {
 protected:
  /// Plays up to the balance game, and then leaves the device level, so that the drift spoils the dish.
  void spoil() {
    player.playUntil([] { return sceneFrame() == kGame && Player::sees("main.stepMC.mc.mini_game"); });
    player.waitUntil([] { return Player::sees("main.stepMC.mc.btnReset"); }, kDriftToRed);
  }
};

TEST_F(ShellsOven, ASpoiltDishCanBeTriedAgainAndFromTheThirdTimeSkipped) {
  chooseDish(3);
  player.playUntil([] { return hostFrame() == kOvenStep; });
  for (int attempt = 1; attempt <= 3; ++attempt) {
    spoil();
    EXPECT_FALSE(Player::sees("main.stepMC.mc.mini_game"));
    EXPECT_EQ(Player::sees("main.stepMC.mc.nextBtn"), attempt == 3) << attempt;
    if (attempt < 3) {
      player.tap("main.stepMC.mc.btnReset");
      // Reset goes back to the oven's switch, which must be turned again.
      player.waitUntil([] { return sceneFrame() < kGame; });
    }
  }
  player.tap("main.stepMC.mc.nextBtn");
  player.waitUntil([] { return sceneFrame() > kGame; });
  player.playUntil([] { return hostFrame() == kOvenStep + 1; });
}

}  // namespace
}  // namespace ladle
