#pragma once

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "display/event_dispatcher.h"
#include "platform/audio.h"

namespace ladle {

/// Makes every sound of the main game once, ahead of its first use by the sound player, and announces its work. The
/// preloader hands it the sounds a few at a time; nothing plays through it.
class SoundPlayControl {
  struct Token {};

 public:
  static constexpr std::string_view COPY_STARTED = "COPY_STARTED";
  static constexpr std::string_view COPY_ENDED = "COPY_ENDED";
  static constexpr std::string_view SET_SOUND_STARTED = "SET_SOUND_STARTED";
  static constexpr std::string_view SET_SOUND_ENDED = "SET_SOUND_ENDED";
  static constexpr std::string_view SET_MUSIC_STARTED = "SET_MUSIC_STARTED";
  static constexpr std::string_view SET_MUSIC_ENDED = "SET_MUSIC_ENDED";
  static constexpr std::string_view kDefaultFolder = "assets/sounds/";

  /// A name the game has no sound for.
  struct UnknownSound : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
  };

  /// One made sound: the readied sound by which the platform plays it, the channel it would play on, and whether it
  /// is ready.
  struct Record {
    std::string sound;
    Audio::Channel channel = Audio::kNoChannel;
    bool loaded = false;
  };
  using Table = std::map<std::string, Record, std::less<>>;

  static EventDispatcher& dispatcher();
  /// Makes the registry on the first call and keeps the folder of every call; no file is read from it.
  static void init(std::string_view folder = kDefaultFolder);
  /// Throws before `init`.
  static SoundPlayControl& instance();

  /// The registry is made only by `init`: this throws.
  SoundPlayControl();
  explicit SoundPlayControl(Token) {}
  SoundPlayControl(const SoundPlayControl&) = delete;
  SoundPlayControl& operator=(const SoundPlayControl&) = delete;

  const std::string& folder() const { return folder_; }
  const Table& music() const { return music_; }
  const Table& effects() const { return effects_; }

  /// Makes each name not yet among the music; one already there stays as it is.
  void setMusic(std::span<const std::string_view> names);
  /// Makes each effect anew. Throws `UnknownSound` at the first name without a sound: the names before it stay made,
  /// the ones after it are not.
  void setSound(std::span<const std::string_view> names);
  /// Every ready effect's channel with the empty name, else only that effect's, when it is made and ready.
  void stopSound(std::string_view name = {});
  /// Likewise for the music, every piece without a name.
  void stopMusic(std::optional<std::string_view> name = std::nullopt);

 private:
  static Record make(std::string_view name, bool loaded);
  static void stop(Table& table, std::optional<std::string_view> name);

  std::string folder_;
  Table music_;
  Table effects_;
};

}  // namespace ladle
