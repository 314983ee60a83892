/*
 * Lays out and wires the title once it is on the stage, and leads from there into the game.
 * Construction only loads the clip and waits; setUp() then places the buttons, starts the toggles
 * and the language picker, and may ask for a rating. A press on Play goes through an interstitial
 * before toGame() runs.
 */
#include "icecream/main_menu.h"

#include "ads/ad_mob_as_v3.h"
#include "ads/rate_box_example.h"
#include "display/text/text_field.h"
#include "icecream/app.h"
#include "icecream/edges.h"
#include "icecream/sound_manager.h"
#include "localization/localization_gametitle.h"
#include "shell/game_main.h"

namespace ladle::icecream {
namespace {

using Loc = LocalizationGAMETITLE;

constexpr double kMargin = 15;
constexpr double kPickerScale = 2;

}  // namespace

MainMenu::MainMenu() : Clip("icecream/McMainMenu") {
  stop();
  hooks().on(*this, events::kAddedToStage, [this] {
    // Unhooked first, so that being added to the stage again does not build a second picker and
    // second toggles.
    hooks().off(*this, events::kAddedToStage);
    setUp();
  });
}

MainMenu::~MainMenu() = default;

void MainMenu::setUp() {
  // With an offset of 100 and a stage 1000 wide, left is -85 and right is 885, each 15 inside its
  // edge.
  const double left = -Main::INS().xOffset() + kMargin;
  const double right = left + Main::INS().widthStage() - 2 * kMargin;
  const double bottom = Main::INS().heightStage() - kMargin;
  putLeft(child("btnLogo"), left);
  putTop(child("btnLogo"), kMargin);
  double edge = right;
  for (const auto name : {"btnSfx", "btnMus"}) {
    Clip& toggle = child(name);
    putRight(toggle, edge);
    putBottom(toggle, bottom);
    // The next toggle's right edge: the row is built from right to left.
    edge = toggle.bounds().x - kMargin;
  }
  Loc::INS().lcTxt(child<TextField>("btnPlay.txt"), Loc::IDS_TR_PLAY, 1, Loc::CASE_UP);
  Loc::INS().lcTxt(child<TextField>("btnMG.txt"), Loc::IDS_TR_MORE_GAMES, 1, Loc::CASE_UP);
  sfx_ = std::make_unique<BtnSfx>(child("btnSfx"));
  mus_ = std::make_unique<BtnMus>(child("btnMus"));
  Clip& picker = add(Loc::INS().mcComboBox());
  picker.setScale(kPickerScale);
  putLeft(picker, left);
  putBottom(picker, bottom);  // on the line of the sound toggles, whole on the screen

  GameMain& document = gameMain();
  // Every other showing of a title may ask for a rating.
  if (RateBoxExample* rating = document.rateBox(); rating && document.adMob().isSupported()) {
    // Read before raiseCountPlay() below: counts 0, 2 and 4 may ask, 1 and 3 do not.
    const bool even = document.countPlay() % 2 == 0;
    if (rating->areRatingConditionsMet() && !rating->didRateCurrentVersion() && even) rating->showRatingDialog();
    rating->incrementEventCounter();
  }
  document.raiseCountPlay();
  for (const auto name : {"btnMG", "btnLogo"}) {
    wiring_.on(child(name), events::kPress, [] { Main::INS().moreGamesBtn(); });
  }
  play_.on(child("btnPlay"), events::kPress, [this] { play(); });
}

void MainMenu::play() {
  // Dropped before the advert is requested, so a second press cannot request another; More games
  // is wired separately and stays live.
  play_.clear();
  gameMain().adverts().interstitial(hooks().guard([this] { toGame(); }));
}

void MainMenu::toGame() {
  SoundManager::INS().sfx(SoundManager::kClick);
  Main::INS().toGame();
}

void MainMenu::free() {
  if (freed_) return;
  freed_ = true;
  setVisible(false);
  wiring_.clear();
  play_.clear();
  if (sfx_) sfx_->free();
  if (mus_) mus_->free();
  remove();
}

}  // namespace ladle::icecream
