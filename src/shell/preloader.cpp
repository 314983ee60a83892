/*
 * Fills the loading bar, warms up the sounds and starts the game. A tick handler waits for
 * consent, then advances the bar and makes a batch of sounds once their copying has ended. The bar
 * counts ticks, not sounds. When it is full, the ticks give way to a poll that lets the game go on
 * as soon as nothing holds it back.
 */
#include "shell/preloader.h"

#include <algorithm>
#include <array>
#include <string>

#include "localization/localization_gametitle.h"
#include "privacy/boot_up.h"
#include "promo/orvane.h"
#include "shell/game_main.h"
#include "shell/leave_ui.h"
#include "shell/music_controller.h"
#include "shell/sound_play_control.h"

namespace ladle {
namespace {

using Loc = LocalizationGAMETITLE;

constexpr int kFramesToLoad = 5 * kFramesPerSecond;
constexpr Millis kStartDelay = 2000;
constexpr Millis kPollPeriod = 1000;
constexpr std::size_t kSoundsPerFrame = 5;
constexpr int kWaitingLook = 2;  ///< the bar's frame until consent is settled

// clang-format off
constexpr auto kSetSounds = std::to_array<std::string_view>({
    "Chi", "QIE", "Do", "Dao", "Yeti", "DianJi", "dough", "drink", "drink1", "drink2", "Fa", "finish", "food_out", "hit",
    "jar", "ketchup", "La", "Mi", "miss", "mixer_open", "mixer_off", "mixer_processing", "mixer_on", "Youzha1",
    "oven_close", "oven_open", "oven_processing", "Re", "shell", "Si", "slice1", "Sol", "spray", "spray_2",
    "warning_beep", "He", "Youzha", "Ca", "Ca2", "Tan", "pan_processing", "pan_hit", "take_meat", "put_meat", "plates",
    "gratingsound", "dough_processing", "Boiling_Water", "WaterDrips", "Spatula", "ketchup2", "whistle", "egg", "crack"});
// clang-format on

}  // namespace

Preloader::Preloader(GameMain& game) : game_(game) {
  // The pointer is dereferenced at once, so the document must already show its `bar_content`.
  Clip& bar = *game.bar_content();
  Loc::root().lcTxt(bar.child<TextField>("loading"), Loc::IDS_TR_LOADING, 1, Loc::CASE_UP);
  Loc::root().lcTxt(bar.child<TextField>("wait"), Loc::IDS_TR_PLEASE_WAIT, 1);
  showProgress();
  bar.gotoAndStop(kWaitingLook);
  waiting_.onTick([this] { progressing(); });
  startTimer_.after(kStartDelay, [this] { startGamePreloader(); });
}

void Preloader::startGamePreloader() {
  timerFired_ = true;
  // Listening begins before `init`, so that a copy that ends at once is still noticed.
  registry_.on(SoundPlayControl::dispatcher(), SoundPlayControl::COPY_ENDED, [this] { copyEnded_ = true; });
  SoundPlayControl::init(SoundPlayControl::kDefaultFolder);
  SoundPlayControl::instance().setMusic(std::array{kBackgroundMusic});
}

void Preloader::progressing() {
  // Until consent is settled no tick counts, and the bar stays empty.
  if (!BootUp::instance().isInit()) return;
  Orvane::initByEvent();
  ++frameLoaded_;
  showProgress();
  if (copyEnded_ && !setSoundEnded_) {
    // A sound the game lacks ends this tick's work; the rest of its batch is never made.
    try {
      warmUpSounds();
    } catch (const SoundPlayControl::UnknownSound&) {
      return;
    }
  }
  if (frameLoaded_ < kFramesToLoad) return;
  // Ends the tick handler, so the bar stops moving and no more batches are made here.
  waiting_.clear();
  waiting_.every(kPollPeriod, [this] { doLoadGame(); });
}

void Preloader::showProgress() {
  Clip& bar = *game_.bar_content();
  // Whole-number division rounds down: with a goal of 150 ticks, tick 50 gives 5000 / 150, shown
  // as 33%.
  const std::string percentage = std::to_string(100 * frameLoaded_ / kFramesToLoad) + "%";
  bar.child<TextField>("Loader_txt").setText(frameLoaded_ > 0 ? percentage : "");
  bar.child("loadbar.bar").setScale(static_cast<double>(frameLoaded_) / kFramesToLoad, 1);
}

void Preloader::warmUpSounds() {
  if (setSoundsIndex_ >= kSetSounds.size()) {
    setSoundEnded_ = true;
    return;
  }
  // The last batch may be smaller: the 54 names make ten batches of five and one of four, and the
  // twelfth call finds none left.
  const auto count = std::min(kSoundsPerFrame, kSetSounds.size() - setSoundsIndex_);
  const auto batch = std::span(kSetSounds).subspan(setSoundsIndex_, count);
  // Advanced before the batch is made, so that after an unknown sound the next tick goes on with
  // the next batch instead of failing on the same one again.
  setSoundsIndex_ += count;
  SoundPlayControl::instance().setSound(batch);
}

void Preloader::doLoadGame() {
  // Asked again every second: the start delay must be over, the resume panel closed and the
  // application in the foreground.
  if (!timerFired_ || game_.leaveui().resumeOn() || game_.leaveui().backgroundMode()) return;
  waiting_.clear();
  game_.setPreloaderActive(false);
  // Releases the stop that the document clip made in its constructor.
  game_.play();
}

}  // namespace ladle
