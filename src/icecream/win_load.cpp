#include "icecream/win_load.h"

#include "ads/ad_mob_as_v3.h"
#include "display/text/text_field.h"
#include "icecream/app.h"
#include "icecream/game.h"
#include "icecream/sound_manager.h"
#include "localization/localization_gametitle.h"
#include "shell/game_main.h"

namespace ladle::icecream {
namespace {

using Loc = LocalizationGAMETITLE;

// The frames of the window's timeline.
constexpr int kLabels = 19;
constexpr int kPanelWaits = 33;
constexpr int kAskForAdvert = 49;
constexpr int kAdvert = 52;
constexpr int kLoadingLabel = 54;
constexpr int kBarRuns = 61;
constexpr int kNextGrows = 62;
constexpr int kLabelsAgain = 79;
constexpr int kSecondNextWaits = 83;
constexpr int kNoAdvert = 89;
constexpr int kNextLevel = 90;

constexpr double kClosedX = 5000;

void label(Clip& owner, const char* field, std::string_view key) {
  if (auto* text = owner.find<TextField>(field)) Loc::INS().lcTxt(*text, key, 1, Loc::CASE_UP);
}

}  // namespace

WinLoad::WinLoad() : Clip("icecream/McLoad"), timerMax_(Main::INS().loadingTime()) {
  hideThisWin();
  at(kLabels, [this] { writeLabels(); });
  at(kPanelWaits, [this] {
    stop();
    wireNext(true);
    Game::INS().hideWin();
  });
  at(kAskForAdvert, [this] {
    if (Game::INS().showAdds()) gotoAndPlay(kNoAdvert);
  });
  at(kAdvert, [this] { askForAdvert(); });
  at(kLoadingLabel, [this] { label(*this, "mcLoadingTxt.txt", Loc::IDS_TR_LOADING); });
  at(kBarRuns, [this] {
    stop();
    timer_ = 0;
    updateBar_ = true;
  });
  // The second Next grows in from here, so it is labelled before it shows.
  at(kNextGrows, [this] { writeLabels(); });
  at(kLabelsAgain, [this] { writeLabels(); });
  at(kSecondNextWaits, [this] {
    stop();
    wireNext(false);
  });
  at(kNextLevel, [this] { toNextLevel(); });
  at(totalFrames(), [this] { hideThisWin(); });
  hooks().onTick([this] {
    if (!visible()) return;
    if (auto* praise = find("wd")) praise->setVisible(showWellDone);
    if (updateBar_) fillBar();
  });
}

void WinLoad::showThisWin() {
  setX(0);
  setVisible(true);
  gotoAndPlay(1);
  // The praise ribbon is placed afresh on each passage: it is written as it comes, so that it never lands blank.
  label(*this, "wd.txt", Loc::IDS_TR_WELL_DONE);
  // The loading card's ribbon waits unseen from the first frame, so that it comes down with its word on it.
  label(*this, "mcLoadingTxt.txt", Loc::IDS_TR_LOADING);
  showMade();
}

void WinLoad::showMade() {
  // The game has already counted the level done, so the one just finished is the one before the current place.
  const int finished = Game::INS().levelNowNum() - 1;
  if (auto* made = find<Clip>("praise.made")) made->gotoAndStop(finished + 1);
}

void WinLoad::hideThisWin() {
  updateBar_ = false;
  advertAwaited_ = false;
  buttons_.clear();
  stop();
  setVisible(false);
  setX(kClosedX);
}

void WinLoad::writeLabels() {
  label(*this, "bt1.txt", Loc::IDS_TR_NEXT);
  label(*this, "bt2.txt", Loc::IDS_TR_MORE_GAMES);
}

void WinLoad::wireNext(bool withMoreGames) {
  buttons_.on(child("bt1"), events::kPress, [this] {
    SoundManager::INS().sfx(SoundManager::kClick);
    buttons_.clear();
    play();
  });
  if (Clip* more = find("bt2"); more && withMoreGames) {
    buttons_.on(*more, events::kPress, [] { Main::INS().moreGamesBtn(); });
  }
}

void WinLoad::askForAdvert() {
  GameMain& document = gameMain();
  if (!document.adMob().isSupported()) return;
  advertAwaited_ = true;
  document.adverts().interstitial(hooks().guard([this] { adMobclosedFnLoading(); }));
}

void WinLoad::adMobclosedFnLoading() {
  // The advert wrapper has already brought the sound back and cleared the busy flag. An event that comes after
  // this passage has built its level must not build it again, which would lose the child's progress.
  if (!advertAwaited_) return;
  toNextLevel();
  hideThisWin();
}

void WinLoad::fillBar() {
  Clip& bar = child("pro");
  ++timer_;
  bar.gotoAndStop(static_cast<int>(static_cast<double>(timer_) / timerMax_ * bar.totalFrames()));
  if (bar.onLastFrame()) {
    updateBar_ = false;
    play();
  }
}

void WinLoad::toNextLevel() {
  advertAwaited_ = false;
  Game::INS().newLevel();
  Game::INS().showWin();
}

}  // namespace ladle::icecream
