#pragma once

#include <array>
#include <string>
#include <string_view>

#include "display/hooks.h"
#include "platform/audio.h"

namespace ladle {

struct BonusRules;

/// A bonus game's sounds: 61 effects by number, each with a guard of frame ticks against playing again too soon,
/// and the game's own looping music. Made at a game's first visit, it lasts the run, with its switches.
class SoundManager {
 public:
  static constexpr int kEffects = 61;
  static constexpr double kMusicVolume = 0.7;

  explicit SoundManager(const BonusRules& rules);

  /// The player of a game, made when first asked for.
  static SoundManager& INS(const BonusRules& rules);
  /// Null before the game's first visit.
  static SoundManager* existing(std::string_view game);

  /// Gets the music ready and sets the effects switch. It does not play the music.
  void start(bool mus, bool sfx);
  /// Plays effect `num` unless effects are off or it played within its guard; then guards it for `zad` ticks.
  void sfx(int num, int zad = 0);

  bool sfxEnabled() const { return sfxEnabled_; }
  void setSfxEnabled(bool on) { sfxEnabled_ = on; }
  bool musEnabled() const { return musEnabled_; }
  /// Switching on starts the music from its beginning; switching off silences it at once.
  void setMusEnabled(bool on);
  void setVolumeBgMusic(double volume);
  /// Ends the music that is sounding and lets it go; the switches stay as they are.
  void releaseMusic();

  std::string_view effectName(int num) const;

 private:
  std::array<std::string, kEffects> effects_;
  std::array<int, kEffects> guards_{};
  std::string music_;
  bool musicReady_ = false;
  bool sfxEnabled_ = true;
  bool musEnabled_ = true;
  Audio::Channel channel_ = Audio::kNoChannel;
  double musicVolume_ = 1;
  Hooks ticking_;
};

}  // namespace ladle
