/*
 * Plays a scene's sounds through the shared music controller and notes each name before it plays.
 * Stopping one sound leaves its name noted, so stopAll may stop it again.
 */
#include "scenes/flow/scene_sounds.h"

#include <utility>

#include "shell/music_controller.h"

namespace ladle {

void SceneSounds::once(const Cue& cue) {
  if (cue.restarts) stop(cue.name);
  start(cue.name, 1);
}

void SceneSounds::keepUp(std::string_view name) {
  if (!MusicController::getInstance().getActiveChannel(name)) start(name, 1);
}

void SceneSounds::loop(std::string_view name) { start(name, Audio::kForever); }

void SceneSounds::start(std::string_view name, int loops) {
  if (name.empty()) return;
  started_.emplace(name);
  MusicController::getInstance().play(name, loops);
}

void SceneSounds::stop(std::string_view name) {
  if (!name.empty()) MusicController::getInstance().stop(name);
}

void SceneSounds::stopAll() {
  // Swapping in an empty set first leaves a second call with nothing to stop.
  for (const auto& name : std::exchange(started_, {})) stop(name);
}

}  // namespace ladle
