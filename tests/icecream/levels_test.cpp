#include "icecream/levels/broke_eggs.h"
#include "icecream_fixture.h"

namespace ladle::icecream {
namespace {

using Levels = IceCreamGame;

Clip* egg() { return Game::INS().levelNow()->mc().find("egg"); }
/// The egg waits for the knife on its frames 10 to 12.
bool eggWaits() { return egg() && egg()->currentFrame() >= 10 && egg()->currentFrame() <= 12; }

/// A quick stroke down over the egg, faster than a hint can be copied: a whole stroke between two frames.
void knock(Player& player, HeadlessRunner& runner) {
  const Clip& egg = *icecream::egg();
  const Point top = egg.toStage({-200, -220});
  const Point below = egg.toStage({-200, 120});
  player.press(top);
  runner.move(below.x, below.y);
  player.wait(1);
  player.release();
  player.wait(3);
}

TEST_F(Levels, EachIsPlayedByCopyingItsHints) {
  const struct {
    int level;
    int steps;  // the progress steps that reach 100
  } levels[] = {{0, 10}, {1, 150}, {2, 12}, {3, 3}, {4, 39}, {5, 5}, {6, 199}, {7, 150}};
  long frame = 0;
  player.onHint = [&](const Clip& hint) { shoot(std::to_string(level()) + " " + std::string(hint.symbol())); };
  for (const auto& [index, steps] : levels) {
    ASSERT_EQ(level(), index);
    MiniGame& playing = *game().levelNow();
    int counted = 0;
    double progress = 0;
    player.onFrame = [&] {
      if (++frame % 45 == 0) shoot(std::to_string(level()) + " @" + std::to_string(frame));
      if (game().levelNow() == &playing && playing.pro() > progress && progress < 100)
        ++counted, progress = playing.pro();
    };
    if (index == 2) {
      player.waitUntil(
          [&] {
            if (eggWaits()) knock(player, runner);
            return windowOpen();
          },
          60 * kFramesPerSecond);
    } else {
      player.playUntil([this] { return windowOpen(); });
    }
    player.onFrame = nullptr;
    saveSheet("level" + std::to_string(index) + ".png");
    sheet = {};
    EXPECT_EQ(counted, steps) << "level " << index;
    EXPECT_TRUE(played("Sfx_win"));
    EXPECT_TRUE(game().winLoad().showWellDone);
    passTheWindow();
  }
  EXPECT_TRUE(played("Sfx_knife") && played("Sfx_shprich") && played("Sfx_crackEgg") && played("ketchup"));
}

TEST_F(Levels, HoldingTheHeatWithoutPauseOverheatsAndStopsTheMelting) {
  game().levelNow()->skip();
  passTheWindow();
  ASSERT_EQ(level(), 1);
  player.wait(20);
  player.press({682, 420});
  player.wait(200);
  const Clip& gauge = *&game().levelNow()->mc().child("heatPro");
  EXPECT_GT(gauge.currentFrame(), 80);
  const double held = game().levelNow()->pro();
  player.wait(30);
  EXPECT_EQ(game().levelNow()->pro(), held);
  player.release();
}

TEST_F(Levels, ASlowStrokeNeverCracksTheEgg) {
  for (int i = 0; i < 2; ++i) {
    game().levelNow()->skip();
    passTheWindow();
  }
  ASSERT_EQ(level(), 2);
  player.waitUntil([] { return egg()->currentFrame() == 10; });
  const Point top = egg()->toStage({-200, -220});
  for (int i = 0; i < 3; ++i) player.drag(top, {top.x, top.y + 340});
  EXPECT_EQ(game().levelNow()->pro(), 0);
  EXPECT_EQ(egg()->currentFrame(), 10);
  knock(player, runner);
  EXPECT_EQ(egg()->currentFrame(), 11);
}

}  // namespace
}  // namespace ladle::icecream
