#pragma once

#include <string_view>

namespace ladle {

/// Plays the sounds in assets/sounds/ by name, many at a time.
class Audio {
 public:
  /// One playing of a sound. Numbers are never reused, so a stale one is harmless.
  using Channel = int;
  static constexpr Channel kNoChannel = 0;
  static constexpr int kForever = -1;

  virtual ~Audio() = default;

  /// Gets a sound ready ahead of its first use. False when there is no sound of that name.
  virtual bool preload(std::string_view name) = 0;
  /// Plays a sound `times` times over, or `kForever`. Volume runs from 0 to 1.
  virtual Channel play(std::string_view name, int times = 1, double volume = 1) = 0;
  virtual void stop(Channel channel) = 0;
  virtual void setVolume(Channel channel, double volume) = 0;
  virtual bool isPlaying(Channel channel) const = 0;
};

}  // namespace ladle
