#include <cmath>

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

/// How far round a clip that shows a share by its frame is: 0 on its first frame, 1 on its last.
double shareShown(const Clip& clip) { return static_cast<double>(clip.currentFrame() - 1) / (clip.totalFrames() - 1); }

// The timer and the dish in the oven show the same baking done: neither is a frame ahead of the other, and the dish is
// golden only when the timer has gone all the way round.
TEST_F(ShellsOven, TheDishBrownsInStepWithTheTimer) {
  chooseDish(3);
  player.playUntil([] { return hostFrame() == kOvenStep; });
  player.playUntil([] { return sceneFrame() == kGame && Player::sees("main.stepMC.mc.mini_game"); });
  int ticks = 0;
  player.playUntil([&] {
    if (sceneFrame() != kGame || !Player::sees("main.stepMC.mc.mini_game")) return true;
    const Clip& timer = *Player::find("main.stepMC.mc.timer");
    const Clip& dish = *Player::find("main.stepMC.mc.heat.browning");
    // Each rounds the same share to its nearest frame, so they part by no more than half a step of each.
    const double slack = 0.5 / (timer.totalFrames() - 1) + 0.5 / (dish.totalFrames() - 1);
    EXPECT_LE(std::abs(shareShown(timer) - shareShown(dish)), slack) << "tick " << ticks;
    EXPECT_EQ(timer.onLastFrame(), dish.onLastFrame()) << "tick " << ticks;
    ++ticks;
    return false;
  });
  EXPECT_GT(ticks, 0);
  EXPECT_GT(sceneFrame(), kGame) << "the dish was baked";
}

}  // namespace
}  // namespace ladle
