/*
 * Runs the baking step from opening the oven to the win panel, and shows the dish in the form the
 * player built. The scene is driven by frame scripts; the dish reads the choices when its first
 * frame runs.
 */
#include "scenes/pasta/layered/oven_scene.h"

#include "shell/choices.h"

namespace ladle {
namespace {

constexpr int kTubes = 2;
constexpr int kTubesFrame = 1;
constexpr int kMozzarellaFrame = 2;
constexpr int kCourgetteFrame = 3;

}  // namespace

OvenScene::OvenScene(const Seed& seed) : Scene(seed) {
  at({1, 6, 48, 53}, [this] { gestures.swipe(); });
  at(2, [this] {
    sounds.once("oven_open");
    gestures.drop("aac");
  });
  soundAt(3, "jar");
  at(7, [this] {
    sounds.once("oven_close");
    gestures.knob({.toLastFrame = true});
  });
  // Sounds until stopped by name; an earlier teardown ends it through stopAll.
  at(8, [this] { sounds.loop("oven_processing"); });
  at(48, [this] {
    sounds.stop("oven_processing");
    sounds.once("oven_open");
    gestures.swipe();
  });
  at(49, [this] { gestures.drop("aac"); });
  at(54, [this] {
    sounds.once("oven_close");
    stop();
    host().showWin();
  });
}

AssembledDish::AssembledDish(const Seed& seed) : Clip(seed) {
  at(1, [this] {
    const Choices& made = choices();
    if (made.pastaID == kTubes) return gotoAndStop(kTubesFrame);
    // Without tubes, mainID 1 gives frame 2 and any other value frame 3.
    gotoAndStop(made.mainID == 1 ? kMozzarellaFrame : kCourgetteFrame);
  });
}

}  // namespace ladle
