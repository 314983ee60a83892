#pragma once

#include <array>
#include <string_view>

#include "display/node.h"

namespace ladle::icecream {

/// The ice-cream game's effects, by index, each with a guard against playing again too soon. It plays no music of
/// its own: the music flag only drives its toggle's picture.
class SoundManager : public Node {
 public:
  static constexpr int kClick = 0;
  static constexpr int kLink = 1;
  static constexpr int kWin = 2;
  static constexpr std::array<std::string_view, 29> kEffects{
      "Sfx_clix",    "Sfx_clickLink", "Sfx_win",       "Sfx_win2",  "Sfx_knife", "Sfx_mixer",
      "Sfx_shprich", "Sfx_bubble",    "Sfx_crackEgg",  "Sfx_drag",  "Sfx_drop",  "Sfx_lemon",
      "Sfx_cream",   "Sfx_ice1",      "Sfx_ice2",      "Sfx_ice3",  "Sfx_sugar", "Sfx_vanilla",
      "Sfx_bowlCap", "Sfx_overSave",  "Sfx_paper1",    "Sfx_foam2", "Sfx_comb",  "Sfx_alarm",
      "Sfx_polish1", "Sfx_stick",     "Sfx_winMicro7", "put_meat",  "ketchup"};

  SoundManager();

  /// The player of the running game.
  static SoundManager& INS();

  /// Plays effect `num` unless it played within its guard; the guard then lasts `zad` ticks.
  void sfx(int num, int zad = 0);

  bool sfxEnabled() const { return sfxEnabled_; }
  void setSfxEnabled(bool on) { sfxEnabled_ = on; }
  bool musEnabled() const { return musEnabled_; }
  void setMusEnabled(bool on);
  bool previousVolume() const { return previousVolume_; }
  /// The volume of a music channel that never plays.
  void setVolumeBgMusic(double volume) { musicVolume_ = volume; }
  double musicVolume() const { return musicVolume_; }

 private:
  static constexpr double kMusicVolume = 0.7;

  std::array<int, kEffects.size()> guards_{};
  bool sfxEnabled_ = true;
  bool musEnabled_ = true;
  bool previousVolume_ = true;
  double musicVolume_ = kMusicVolume;
};

}  // namespace ladle::icecream
