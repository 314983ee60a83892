#include "shell/sound_play_control.h"

#include <memory>
#include <utility>

#include "display/runtime.h"

namespace ladle {
namespace {

// Named for this file alone: a runtime service is found by its type's name, which some compilers give a type in an
// unnamed namespace without telling the files apart.
struct SoundRegistrySlot {
  std::unique_ptr<SoundPlayControl> registry;
  EventDispatcher announcer;
};

SoundRegistrySlot& made() { return runtime().service<SoundRegistrySlot>(); }

}  // namespace

EventDispatcher& SoundPlayControl::dispatcher() { return made().announcer; }

void SoundPlayControl::init(std::string_view folder) {
  dispatcher().dispatchEvent(COPY_STARTED);
  auto& registry = made().registry;
  if (!registry) registry = std::make_unique<SoundPlayControl>(Token{});
  registry->folder_ = folder;
  dispatcher().dispatchEvent(COPY_ENDED);
}

SoundPlayControl& SoundPlayControl::instance() {
  const auto& registry = made().registry;
  if (!registry) throw std::logic_error("Call init method first");
  return *registry;
}

SoundPlayControl::SoundPlayControl() { throw std::logic_error("Instantiate with init() first"); }

SoundPlayControl::Record SoundPlayControl::make(std::string_view name, bool loaded) {
  if (!platform().audio().preload(name)) throw UnknownSound("no sound is named " + std::string(name));
  return {.sound = std::string(name), .loaded = loaded};
}

void SoundPlayControl::setMusic(std::span<const std::string_view> names) {
  dispatcher().dispatchEvent(SET_MUSIC_STARTED);
  // Music is ready only once it has been played, which nothing here does.
  for (const auto name : names) {
    if (!music_.contains(name)) music_.emplace(name, make(name, false));
  }
  dispatcher().dispatchEvent(SET_MUSIC_ENDED);
}

void SoundPlayControl::setSound(std::span<const std::string_view> names) {
  dispatcher().dispatchEvent(SET_SOUND_STARTED);
  // The platform readies a sound whole or not at all, so an effect that is made is ready.
  for (const auto name : names) effects_.insert_or_assign(std::string(name), make(name, true));
  dispatcher().dispatchEvent(SET_SOUND_ENDED);
}

void SoundPlayControl::stop(Table& table, std::optional<std::string_view> name) {
  for (auto& [key, record] : table) {
    const bool chosen = !name || key == *name;
    if (chosen && record.loaded && record.channel != Audio::kNoChannel) {
      platform().audio().stop(std::exchange(record.channel, Audio::kNoChannel));
    }
  }
}

void SoundPlayControl::stopSound(std::string_view name) {
  stop(effects_, name.empty() ? std::nullopt : std::optional(name));
}

void SoundPlayControl::stopMusic(std::optional<std::string_view> name) { stop(music_, name); }

}  // namespace ladle
