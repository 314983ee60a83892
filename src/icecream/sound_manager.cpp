/*
 * Plays effects by index, with a countdown for each that every tick lowers towards 0 and that
 * blocks a repeat until it gets there.
 */
#include "icecream/sound_manager.h"

#include "display/runtime.h"
#include "platform/audio.h"

namespace ladle::icecream {

SoundManager::SoundManager() {
  runtime().service<Ref<SoundManager>>() = *this;
  for (const auto name : kEffects) platform().audio().preload(name);
  hooks().onTick([this] {
    for (int& guard : guards_) guard -= guard > 0;
  });
}

SoundManager& SoundManager::INS() { return *runtime().service<Ref<SoundManager>>(); }

void SoundManager::sfx(int num, int zad) {
  int& guard = guards_.at(num);
  if (guard > 0) return;
  if (sfxEnabled_) platform().audio().play(kEffects[num]);
  // Set even while effects are off, so the countdown runs the same either way.
  guard = zad;
}

void SoundManager::setMusEnabled(bool on) {
  previousVolume_ = musEnabled_;
  musEnabled_ = on;
  musicVolume_ = on ? kMusicVolume : 0;
}

}  // namespace ladle::icecream
