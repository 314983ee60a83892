#include <memory>

#include "display/hooks.h"
#include "display/runtime.h"
#include "icecream/levels.h"
#include "icecream_fixture.h"

namespace ladle::icecream {
namespace {

/// A later level played by itself over the level layer, in place of the level the game is on, hearing the pointer
/// as the game screen would let it.
struct LateLevel : IceCreamGame {
  void start(int index) {
    game().levelNow()->setVisible(false);
    level = makeLevel(index, game().child<Node>("levels"));
    ASSERT_TRUE(level);
    ticking.onTick([this] {
      if (level->visible()) level->upd();
    });
    ticking.on(stage(), events::kPress, [this] {
      if (level->visible()) level->mDown();
    });
    ticking.on(stage(), events::kRelease, [this] {
      if (level->visible()) level->mUp();
    });
  }
  Clip& bg() { return level->mc().child("bg"); }
  /// Holds the device leaning, as a child turns it: a little more on every frame.
  void leanFor(double towards, int frames) {
    for (int i = 0; i < frames; ++i) player.lean(towards);
  }

  std::unique_ptr<MiniGame> level;
  Hooks ticking;
};

TEST_F(LateLevel, TheCreamIsPouredByCopyingTheTiltHintsAndTheSensorControlShowsOnlyMeanwhile) {
  start(8);
  EXPECT_TRUE(runtime().awaits(Movement::Tilt));
  int counted = 0;
  double progress = 0;
  bool gulped = false;
  long frame = 0;
  int hints = 0;
  player.onHint = [&](const Clip& hint) {
    if (++hints <= 4) shoot(std::string(hint.symbol()) + " @" + std::to_string(frame));
  };
  player.onFrame = [&] {
    if (++frame % 25 == 0 && frame < 300) shoot("@" + std::to_string(frame));
    if (level->pro() >= 100 && frame % 10 == 0) shoot("final @" + std::to_string(frame));
    gulped = gulped || bg().currentFrame() > 75;
    if (level->pro() > progress && progress < 100) ++counted, progress = level->pro();
  };
  player.playUntil([this] { return windowOpen(); });
  player.onFrame = nullptr;
  saveSheet("level8.png");
  EXPECT_EQ(counted, 150);
  EXPECT_TRUE(gulped) << "a long pour tires the jug, and setting it upright lets it pour again";
  EXPECT_TRUE(game().winLoad().showWellDone);
  EXPECT_TRUE(played("Sfx_cream"));
  EXPECT_FALSE(runtime().awaits(Movement::Tilt));
}

TEST_F(LateLevel, AJugHeldLevelOrTippedBackPoursNothing) {
  start(8);
  for (const double lean : {0.15, 0.0, -0.85}) {
    leanFor(lean, 90);
    EXPECT_EQ(level->pro(), 0) << "leaning " << lean;
  }
  leanFor(0.85, 40);
  EXPECT_GT(level->pro(), 0);
}

TEST_F(LateLevel, SkippingStopsAskingForTheTilt) {
  start(8);
  ASSERT_TRUE(runtime().awaits(Movement::Tilt));
  turn::run([&] {
    level->skip();
    level->setVisible(false);
  });
  player.wait(2);
  EXPECT_FALSE(runtime().awaits(Movement::Tilt));
}

TEST_F(LateLevel, TheCreamIsWhippedByCopyingTheStirringHintsAndTheBowlIsCrowned) {
  start(9);
  int counted = 0;
  double progress = 0;
  long frame = 0;
  player.onHint = [&](const Clip& hint) { shoot(std::string(hint.symbol()) + " @" + std::to_string(frame)); };
  player.onFrame = [&] {
    if (++frame % 60 == 0) shoot("@" + std::to_string(frame));
    if (level->pro() > progress && progress < 100) ++counted, progress = level->pro();
  };
  player.playUntil([this] { return windowOpen(); });
  player.onFrame = nullptr;
  saveSheet("level9.png");
  EXPECT_EQ(counted, 199);
  EXPECT_TRUE(game().winLoad().showWellDone);
  EXPECT_TRUE(played("Sfx_mixer") && played("Sfx_bowlCap"));
}

}  // namespace
}  // namespace ladle::icecream
