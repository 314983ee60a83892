#include "shell/sound_play_control.h"

#include "display/runtime.h"
#include "platform/audio.h"

namespace ladle {
namespace {

struct Announcer : EventDispatcher {};

}  // namespace

EventDispatcher& SoundPlayControl::dispatcher() { return runtime().service<Announcer>(); }

void SoundPlayControl::init() {
  dispatcher().dispatchEvent(COPY_STARTED);
  runtime().service<SoundPlayControl>();
  dispatcher().dispatchEvent(COPY_ENDED);
}

SoundPlayControl& SoundPlayControl::instance() {
  auto* made = runtime().findService<SoundPlayControl>();
  if (!made) throw std::logic_error("Call init method first");
  return *made;
}

void SoundPlayControl::prepare(std::span<const std::string_view> names, std::string_view started,
                               std::string_view ended) {
  dispatcher().dispatchEvent(started);
  for (const auto name : names) platform().audio().preload(name);
  dispatcher().dispatchEvent(ended);
}

}  // namespace ladle
