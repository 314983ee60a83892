/*
 * Turns frame numbers into scripts that play sounds, arm swipes or end the step. The scripts run
 * as their frames come, and only then look up the step host. An ending stops the scene before the
 * host shows its button.
 */
#include "scenes/flow/scene.h"

#include "shell/tool.h"

namespace ladle {

void Scene::distory() {
  gestures.clear();
  sounds.stopAll();
  Tool::stopAlls(*this);
}

SceneHost& Scene::host() const {
  auto* host = ancestor<SceneHost>();
  if (!host) throw std::logic_error(std::string(symbol()) + " stands in no step host");
  return *host;
}

void Scene::soundAt(int frame, const Cue& cue) {
  at(frame, [this, cue] { sounds.once(cue); });
}

void Scene::stopAt(std::initializer_list<int> frames) {
  at(frames, [this] { stop(); });
}

void Scene::swipeBatches(std::span<const SwipeBatch> batches) {
  for (const SwipeBatch& batch : batches) {
    // {13, 4, "slice"} gives last = 16: frame 13 swipes silently, 14 to 16 sound as they swipe,
    // and 17 plays `after`.
    const int last = batch.first + batch.count - 1;
    for (int frame = batch.first; frame <= last; ++frame) {
      const Cue entry = frame == batch.first && !batch.soundsFirst ? Cue{} : Cue{batch.sound};
      at(frame, [this, entry] {
        sounds.once(entry);
        gestures.swipe();
      });
    }
    if (batch.after) soundAt(last + 1, batch.after);
  }
}

void Scene::nextAt(int frame) {
  at(frame, [this] {
    stop();
    host().showNext();
  });
}

void Scene::winAt(int frame) {
  at(frame, [this] {
    stop();
    host().showWin();
  });
}

}  // namespace ladle
