#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"

namespace ladle {

inline constexpr std::string_view kBackgroundMusic = "BgMusic";
inline constexpr std::string_view kWinFanfare = "win2";

/// The main game's sound player: effects by name, and the background music.
class MusicController {
 public:
  static MusicController& getInstance();

  /// Plays a sound `loops` times; without a count, or with -1, until it is stopped.
  void play(std::string_view name, int loops = Audio::kForever);
  void playSound(std::string_view name, int loops = Audio::kForever) { play(name, loops); }
  /// Ends every channel of that name.
  void stop(std::string_view name);
  void stopSound(std::string_view name) { stop(name); }
  /// Empty when the sound is not playing.
  std::optional<Audio::Channel> getActiveChannel(std::string_view name) const;
  /// Spares the music, and a fanfare that has only just begun: scenes fall silent right after they have won.
  void stopAllSound();

  bool bgIsRunning() const { return music_ != Audio::kNoChannel; }
  void setBgSoundOn();
  void setBgSoundOff();

 private:
  struct Effect {
    std::string name;
    Audio::Channel channel;
    Millis startedAt;
  };

  std::vector<Effect> effects_;
  Audio::Channel music_ = Audio::kNoChannel;
};

}  // namespace ladle
