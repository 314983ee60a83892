/*
 * Arms six swipes on frames 2 to 7, then a drag that leads to the pouring sound and the win.
 */
#include "scenes/pasta/shells/stuffing_scene.h"

namespace ladle {
namespace {

constexpr int kFirstPipe = 2;
constexpr int kLastPipe = 7;

}  // namespace

StuffingScene::StuffingScene(const Seed& seed) : Scene(seed) {
  at(1, [this] { gestures.moveOver("hit_zone"); });
  for (int frame = kFirstPipe; frame <= kLastPipe; ++frame) {
    at(frame, [this, frame] {
      // Frame 2 has no swipe before it, so only frames 3 to 7 sound.
      if (frame > kFirstPipe) sounds.once("ketchup");
      gestures.swipe();
    });
  }
  at(20, [this] { gestures.dragInto("drag_mc", "hit_zone"); });
  stopAt({21});
  soundAt(22, "ketchup");
  winAt(51);
}

}  // namespace ladle
