#pragma once

#include <memory>

#include "display/hooks.h"
#include "display/pointer.h"
#include "display/runtime.h"
#include "icecream/levels.h"
#include "icecream_fixture.h"

namespace ladle::icecream {

/// A later level played by itself over the level layer, in place of the level the game is on, hearing the pointer
/// as the game screen would let it. The screen samples the pointer and eases its progress bar only for the level it
/// runs, so this does both for the level played here, and shows its hint card.
struct LateLevel : IceCreamGame {
  void start(int index) {
    ticking.clear();
    game().levelNow()->setVisible(false);
    level = makeLevel(index, game().child<Node>("levels"));
    ASSERT_TRUE(level);
    game().gui().showHint(index);
    game().gui().showMoreGames(index >= kFirstLevelWithMoreGames);
    ticking.onTick([this] {
      if (!level->visible()) return;
      Game& screen = game();
      const Point finger = pointer().position();
      screen.dx = static_cast<int>(finger.x) - screen.px;
      screen.dy = static_cast<int>(finger.y) - screen.py;
      screen.px = static_cast<int>(finger.x);
      screen.py = static_cast<int>(finger.y);
      level->upd();
      screen.levelPro().upd();
    });
    ticking.on(stage(), events::kPress, [this] {
      if (level->visible() && !game().gui().covers(pointer().position())) level->mDown();
    });
    ticking.on(stage(), events::kRelease, [this] {
      if (level->visible()) level->mUp();
    });
  }
  Clip& bg() { return level->mc().child("bg"); }
  /// The mix of the tilt-and-stir level, which its bowl's surface lays flat.
  Clip& swirl() { return level->mc().child("surface.bg"); }
  /// Holds the device leaning, as a child turns it: a little more on every frame.
  void leanFor(double towards, int frames) {
    for (int i = 0; i < frames; ++i) player.lean(towards);
  }

  static constexpr int kFirstLevelWithMoreGames = 12;

  std::unique_ptr<MiniGame> level;
  Hooks ticking;
};

}  // namespace ladle::icecream
