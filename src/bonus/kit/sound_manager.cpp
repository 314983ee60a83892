/*
 * Keeps one sound player for each game in a table held by the runtime. A player loads its effects
 * when it is made, and a tick hook counts their guards down, which sfx checks before it plays and
 * sets afterwards. Music runs apart from this on a single remembered channel: start makes it
 * ready, and setMusEnabled plays or stops it.
 */
#include "bonus/kit/sound_manager.h"

#include <map>
#include <memory>

#include "bonus/kit/bonus_rules.h"
#include "display/runtime.h"

namespace ladle {
namespace {

constexpr int kFoam = 35;
constexpr int kMusicLoops = 5000;
constexpr double kEffectVolume = 1;

// An effect's number is its position here, so moving an entry changes what existing cues play. The
// constructor takes number 35 from the rules instead. Sfx_click1 stands at both 27 and 55, which
// are guarded separately.
constexpr std::array<std::string_view, SoundManager::kEffects> kEffectNames{
    "Sfx_clix",     "Sfx_clickLink", "Sfx_win",       "Sfx_win2",      "Sfx_knife",     "Sfx_mixer",
    "Sfx_shprich",  "Sfx_bubble",    "Sfx_crackEgg",  "Sfx_drag",      "Sfx_drop",      "Sfx_lemon",
    "Sfx_cream",    "Sfx_ice1",      "Sfx_ice2",      "Sfx_ice3",      "Sfx_sugar",     "Sfx_vanilla",
    "Sfx_bowlCap",  "Sfx_winMicro4", "Sfx_winMicro5", "Sfx_winMicro6", "Sfx_winMicro7", "Sfx_wax",
    "Sfx_hair1",    "Sfx_hair2",     "Sfx_hair3",     "Sfx_click1",    "Sfx_click3",    "Sfx_buy",
    "Sfx_overSave", "Sfx_save",      "Sfx_load",      "Sfx_take",      "Sfx_scroll",    "",
    "Sfx_shower",   "Sfx_fen",       "Sfx_fen2",      "Sfx_spay",      "Sfx_siz0",      "Sfx_siz1",
    "Sfx_hairGrow", "Sfx_mass2",     "Sfx_cus",       "Sfx_shake",     "Sfx_stop",      "Sfx_polish1",
    "Sfx_polish2",  "Sfx_polish3",   "Sfx_spark",     "Sfx_pour",      "Sfx_orange",    "Sfx_alarm",
    "Sfx_winMini",  "Sfx_click1",    "Sfx_stn",       "Sfx_tick",      "Sfx_h1",        "Sfx_h2",
    "Sfx_h3",
};

struct SoundManagers {
  // std::less<> lets existing() search by string_view without building a string.
  std::map<std::string, std::unique_ptr<SoundManager>, std::less<>> byGame;
};

}  // namespace

SoundManager::SoundManager(const BonusRules& rules) : music_(rules.music) {
  for (int num = 0; num < kEffects; ++num) {
    effects_[num] = num == kFoam ? rules.effect35 : kEffectNames[num];
    platform().audio().preload(effects_[num]);
  }
  ticking_.onTick([this] {
    // Guards stop at 0, which means free to play. An effect played with a guard of 5 is refused
    // until five ticks have passed.
    for (int& guard : guards_) guard -= guard > 0 ? 1 : 0;
  });
  // Where this is skipped, musicReady_ stays false and setMusEnabled plays nothing until start is
  // called.
  if (!rules.startsMusicEachVisit) start(true, true);
}

SoundManager& SoundManager::INS(const BonusRules& rules) {
  auto& players = runtime().service<SoundManagers>().byGame;
  auto& player = players[std::string(rules.game)];
  // The rules are used only when the player is made; later calls for the same game get the
  // existing one.
  if (!player) player = std::make_unique<SoundManager>(rules);
  return *player;
}

SoundManager* SoundManager::existing(std::string_view game) {
  auto* players = runtime().findService<SoundManagers>();
  if (!players) return nullptr;
  const auto found = players->byGame.find(game);
  return found == players->byGame.end() ? nullptr : found->second.get();
}

void SoundManager::start(bool /*mus*/, bool sfx) {
  platform().audio().preload(music_);
  musicReady_ = true;
  sfxEnabled_ = sfx;
}

void SoundManager::sfx(int num, int zad) {
  // A refused call returns before the guard is set, so repeated requests do not lengthen the wait.
  if (num < 0 || num >= kEffects || !sfxEnabled_ || guards_[num] > 0) return;
  platform().audio().play(effects_[num], 1, kEffectVolume);
  guards_[num] = zad;
}

void SoundManager::setMusEnabled(bool on) {
  musEnabled_ = on;
  setVolumeBgMusic(on ? kMusicVolume : 0);
  // The old channel is stopped and forgotten before another is opened, so switching on twice
  // restarts the music instead of doubling it.
  platform().audio().stop(std::exchange(channel_, Audio::kNoChannel));
  if (on && musicReady_) channel_ = platform().audio().play(music_, kMusicLoops, kMusicVolume);
}

void SoundManager::setVolumeBgMusic(double volume) {
  musicVolume_ = volume;
  // With no channel open the volume is only noted; the next start of the music uses kMusicVolume.
  if (channel_ != Audio::kNoChannel) platform().audio().setVolume(channel_, volume);
}

void SoundManager::releaseMusic() { platform().audio().stop(std::exchange(channel_, Audio::kNoChannel)); }

std::string_view SoundManager::effectName(int num) const {
  // The view points into this player's own strings and is valid only as long as the player. A
  // number out of range gives an empty view.
  return num >= 0 && num < kEffects ? std::string_view(effects_[num]) : std::string_view();
}

}  // namespace ladle
