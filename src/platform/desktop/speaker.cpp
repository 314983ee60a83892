/*
 * Lets SDL's audio device pull samples from the mixer through a callback. If no device opens,
 * advanceFrame pulls and discards one frame's worth instead.
 */
#include "platform/desktop/speaker.h"

#include <SDL.h>

#include <array>

#include "platform/clock.h"

namespace ladle {

constexpr Uint16 kBufferSamples = 1024;  // 23 ms

Speaker::Speaker(Mixer& mixer, Log& log) : mixer_(mixer) {
  SDL_AudioSpec wanted{.freq = Mixer::kSampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = kBufferSamples};
  wanted.userdata = &mixer;
  // SDL calls this on its own audio thread, alongside the game's. The size is in bytes: 4096 make
  // 1024 floats.
  wanted.callback = [](void* source, Uint8* bytes, int size) {
    static_cast<Mixer*>(source)->mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_) {
    // SDL opens devices paused.
    SDL_PauseAudioDevice(device_, 0);
  } else {
    log.warn(std::string("[Audio] playing without sound: ") + SDL_GetError());
  }
}

Speaker::~Speaker() {
  if (device_) SDL_CloseAudioDevice(device_);
}

void Speaker::advanceFrame() {
  // With a device the callback moves the sounds on; mixing here too would skip parts of them.
  if (device_) return;
  std::array<float, Mixer::kSampleRate / kFramesPerSecond> unheard;
  mixer_.mix(unheard);
}

}  // namespace ladle
