/*
 * Places the overlay's parts against the visible edges, then wires its buttons to the game and the
 * app. The layout goes from the progress bar upwards, since the bottom row and the hint box stand
 * on the bar's top edge. Later calls check that the overlay still exists before touching it.
 */
#include "icecream/gui_ctrl.h"

#include "display/text/text_field.h"
#include "icecream/app.h"
#include "icecream/edges.h"
#include "icecream/game.h"
#include "localization/localization_gametitle.h"

namespace ladle::icecream {
namespace {

using Loc = LocalizationGAMETITLE;

constexpr double kMargin = 15;
constexpr double kButtonScale = 1.2;
constexpr double kButtonGap = 12;
constexpr double kMoreGamesInset = 150;  // in from the right margin, clear of the host's buttons in the corner
constexpr int kMoreGamesLines = 3;

}  // namespace

GuiCtrl::GuiCtrl(Clip& overlay) : overlay_(overlay) {
  overlay.stop();
  layOut();
  Loc::INS().lcTxt(overlay.child<TextField>("btnMG.txt"), Loc::IDS_TR_MORE_GAMES, kMoreGamesLines, Loc::CASE_UP);
  // The game is looked up at the press, not captured, because this object is built inside the
  // game's own constructor.
  wiring_.on(overlay.child("btnExit"), events::kPress, [] { Game::INS().exitGame(); });
  wiring_.on(overlay.child("btnSkip"), events::kPress, [] { Game::INS().skipLevel(); });
  for (const auto name : {"btnMG", "btnLogo"}) {
    wiring_.on(overlay.child(name), events::kPress, [] { Main::INS().moreGamesBtn(); });
  }
  sfx_ = std::make_unique<BtnSfx>(overlay.child("btnSfx"));
  mus_ = std::make_unique<BtnMus>(overlay.child("btnMus"));
  overlay.child("btnSfx").setVisible(false);
  overlay.child("btnMus").setVisible(false);
}

GuiCtrl::~GuiCtrl() = default;

void GuiCtrl::layOut() {
  Clip& overlay = *overlay_;
  // The overlay is drawn shifted by the offset, so the visible left edge lies at minus that. With
  // an offset of 40 and a width of 1280, the row runs from -25 to 1225.
  const double left = -Main::INS().xOffset() + kMargin;
  const double right = left + Main::INS().widthStage() - 2 * kMargin;
  const double bottom = Main::INS().heightStage() - kMargin;

  Clip& bar = overlay.child("proMc");
  // Scaled before it is placed, since the edge helpers read the bounds as they then stand. A bar
  // 500 wide on its own would be stretched 2.5 times to fill 1250.
  bar.setScale((right - left) / bar.localBounds().width, bar.scaleY());
  putLeft(bar, left);
  putBottom(bar, bottom);
  const double line = bar.bounds().y - kButtonGap;

  // Works leftwards from the right margin, each button setting the edge for the next. The two
  // sound toggles come last, so hiding them leaves no gap between the others.
  double edge = right;
  for (const auto name : {"btnSkip", "btnExit", "btnSfx", "btnMus"}) {
    Clip& button = overlay.child(name);
    button.setScale(kButtonScale);
    putRight(button, edge);
    putBottom(button, line);
    edge = button.bounds().x - kButtonGap;
  }
  Clip& logo = overlay.child("btnLogo");
  putLeft(logo, left);
  putTop(logo, kMargin);
  Clip& more = overlay.child("btnMG");
  putRight(more, right - kMoreGamesInset);
  putTop(more, kMargin);
  Clip& hints = overlay.child("hintBox");
  putLeft(hints, left);
  putBottom(hints, line);
}

bool GuiCtrl::covers(Point onStage) const { return overlay_ && overlay_->visible() && overlay_->hitsShape(onStage); }

void GuiCtrl::showMoreGames(bool shown) {
  if (overlay_) overlay_->child("btnMG").setVisible(shown);
}

void GuiCtrl::showHint(int level) {
  // Levels count from 0 and frames from 1, so level 0 shows frame 1.
  if (overlay_) overlay_->child("hintBox").gotoAndStop(level + 1);
}

void GuiCtrl::free() {
  // Presses are unhooked first, so none can reach the game while the buttons and the overlay are
  // being taken down.
  wiring_.clear();
  if (sfx_) sfx_->free();
  if (mus_) mus_->free();
  if (overlay_) overlay_->remove();
}

}  // namespace ladle::icecream
