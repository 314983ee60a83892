/*
 * Arms a gesture by stopping its scene, and disarms it at most once, however often that is asked.
 */
#include "scenes/flow/gestures/gesture.h"

#include <utility>

#include "scenes/flow/scene.h"

namespace ladle {

Gesture::Gesture(Scene& scene) : scene_(scene), hooks_(scene.watch()) { scene.stop(); }

void Gesture::disarm() {
  if (!std::exchange(armed_, false)) return;
  hooks_.clear();
  release();
}

void Gesture::finish(const Cue& sound, const gesture::Action& then, bool playsOn) {
  disarm();
  scene_.sounds.once(sound);
  // Played before `then`, so that a gesture armed there can stop the scene again.
  if (playsOn) scene_.play();
  if (then) then();
}

}  // namespace ladle
