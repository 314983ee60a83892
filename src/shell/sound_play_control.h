#pragma once

#include <span>
#include <string_view>

#include "display/event_dispatcher.h"

namespace ladle {

/// Gets sounds ready ahead of their first use, and announces its work.
class SoundPlayControl {
 public:
  static constexpr std::string_view COPY_STARTED = "COPY_STARTED";
  static constexpr std::string_view COPY_ENDED = "COPY_ENDED";
  static constexpr std::string_view SET_SOUND_STARTED = "SET_SOUND_STARTED";
  static constexpr std::string_view SET_SOUND_ENDED = "SET_SOUND_ENDED";
  static constexpr std::string_view SET_MUSIC_STARTED = "SET_MUSIC_STARTED";
  static constexpr std::string_view SET_MUSIC_ENDED = "SET_MUSIC_ENDED";

  static EventDispatcher& dispatcher();
  static void init();
  /// Throws before `init`.
  static SoundPlayControl& instance();

  void setMusic(std::span<const std::string_view> names) { prepare(names, SET_MUSIC_STARTED, SET_MUSIC_ENDED); }
  void setSound(std::span<const std::string_view> names) { prepare(names, SET_SOUND_STARTED, SET_SOUND_ENDED); }

 private:
  static void prepare(std::span<const std::string_view> names, std::string_view started, std::string_view ended);
};

}  // namespace ladle
