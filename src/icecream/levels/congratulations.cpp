/*
 * Builds the closing screen in its constructor: the overlay is hidden, the toggles are placed, the
 * buttons are hooked up and labelled, and the adverts are dealt with last. From then on it only
 * reacts to presses. Play again resets the progress and leaves the game, while the hooks and
 * toggles are let go in `free`.
 */
#include "icecream/levels/congratulations.h"

#include "ads/ad_mob_as_v3.h"
#include "display/text/text_field.h"
#include "icecream/app.h"
#include "icecream/edges.h"
#include "icecream/game.h"
#include "icecream/sound_manager.h"
#include "localization/localization_gametitle.h"
#include "promo/orvane.h"
#include "shell/game_main.h"

namespace ladle::icecream {
namespace {

using Loc = LocalizationGAMETITLE;

constexpr double kMargin = 15;
constexpr int kLines = 3;

}  // namespace

MiniGameCongratulations::MiniGameCongratulations(Node& container)
    : MiniGame(container, "icecream/level16/McMiniGameCongratulations") {
  Game::INS().hideGui();
  layOut();
  sfx_ = std::make_unique<BtnSfx>(mc().child("btnSfx"));
  mus_ = std::make_unique<BtnMus>(mc().child("btnMus"));
  for (const auto name : {"btnMg", "btnMore"}) {
    moreGames_.on(mc().child(name), events::kPress, [] { Main::INS().moreGamesBtn(); });
  }
  play_.on(mc().child("btnPly"), events::kPress, [this] { playAgain(); });
  Loc::INS().lcTxt(mc().child<TextField>("mcTxt.txt"), Loc::IDS_TR_CONGRATULATIONS, kLines, Loc::CASE_UP);
  Loc::INS().lcTxt(mc().child<TextField>("btnPly.txt"), Loc::IDS_TR_PLAY_AGAIN, kLines, Loc::CASE_UP);
  Loc::INS().lcTxt(mc().child<TextField>("btnMore.txt"), Loc::IDS_TR_MORE_GAMES, kLines, Loc::CASE_UP);
  if (AdMobAsV3& adverts = gameMain().adMob(); adverts.isSupported()) adverts.setVisibility(false);
  // The maker's own games, over the whole screen, before the child plays again.
  Orvane::showInterstitialAds(gameMain());
}

MiniGameCongratulations::~MiniGameCongratulations() = default;

// The sound toggles go in the bottom right corner, as on the title.
void MiniGameCongratulations::layOut() {
  // With an offset of 100 and a width of 1000, `left` is -85 and `edge` 885, a margin short of the
  // right end at 900.
  const double left = -Main::INS().xOffset() + kMargin;
  double edge = left + Main::INS().widthStage() - 2 * kMargin;
  const double bottom = Main::INS().heightStage() - kMargin;
  for (const auto name : {"btnSfx", "btnMus"}) {
    Clip& toggle = mc().child(name);
    putRight(toggle, edge);
    putBottom(toggle, bottom);
    // The next toggle ends a margin to the left of this one, so the row grows leftwards from the
    // corner.
    edge = toggle.bounds().x - kMargin;
  }
}

void MiniGameCongratulations::playAgain() {
  SoundManager::INS().sfx(SoundManager::kClick);
  // Unhooked before leaving, so that a second press cannot reset and exit again.
  play_.clear();
  Game::INS().resetProgress();
  Game::INS().exitGame();
}

// The hooks and toggles go before the base class frees the level, as they hang on its clips.
void MiniGameCongratulations::free() {
  moreGames_.clear();
  play_.clear();
  if (sfx_) sfx_->free();
  if (mus_) mus_->free();
  MiniGame::free();
}

}  // namespace ladle::icecream
