#pragma once

#include <memory>

#include "display/hooks.h"
#include "display/runtime.h"
#include "icecream/levels.h"
#include "icecream_fixture.h"

namespace ladle::icecream {

/// A later level played by itself over the level layer, in place of the level the game is on, hearing the pointer
/// as the game screen would let it.
struct LateLevel : IceCreamGame {
  void start(int index) {
    ticking.clear();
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
  /// The mix of the tilt-and-stir level, which its bowl's surface lays flat.
  Clip& swirl() { return level->mc().child("surface.bg"); }
  /// Holds the device leaning, as a child turns it: a little more on every frame.
  void leanFor(double towards, int frames) {
    for (int i = 0; i < frames; ++i) player.lean(towards);
  }

  std::unique_ptr<MiniGame> level;
  Hooks ticking;
};

}  // namespace ladle::icecream
