/*
 * Plays effects and music through the platform's audio. Effects are remembered by name and channel
 * so that they can be found and stopped later; the music has a channel of its own.
 */
#include "shell/music_controller.h"

#include <utility>

#include "display/runtime.h"

namespace ladle {
namespace {

constexpr Millis kJustBegun = 250;

Audio& audio() { return platform().audio(); }

}  // namespace

MusicController& MusicController::getInstance() { return runtime().service<MusicController>(); }

void MusicController::play(std::string_view name, int loops) {
  // Finished effects are dropped here, which keeps the list from growing with each sound played.
  std::erase_if(effects_, [](const Effect& effect) { return !audio().isPlaying(effect.channel); });
  effects_.push_back({std::string(name), audio().play(name, loops), now()});
}

void MusicController::stop(std::string_view name) {
  for (const Effect& effect : effects_) {
    if (effect.name == name) audio().stop(effect.channel);
  }
}

std::optional<Audio::Channel> MusicController::getActiveChannel(std::string_view name) const {
  for (const Effect& effect : effects_) {
    if (effect.name == name && audio().isPlaying(effect.channel)) return effect.channel;
  }
  return std::nullopt;
}

void MusicController::stopAllSound() {
  for (const Effect& effect : effects_) {
    // A fanfare begun at 1000 is spared at 1249 and stopped at 1250.
    const bool spared = effect.name == kWinFanfare && now() - effect.startedAt < kJustBegun;
    if (!spared) audio().stop(effect.channel);
  }
}

void MusicController::setBgSoundOn() {
  if (!bgIsRunning()) music_ = audio().play(kBackgroundMusic, Audio::kForever);
}

void MusicController::setBgSoundOff() {
  // Resetting the channel matters, since `bgIsRunning` looks at this member alone and would
  // otherwise block the next start.
  if (bgIsRunning()) audio().stop(std::exchange(music_, Audio::kNoChannel));
}

}  // namespace ladle
