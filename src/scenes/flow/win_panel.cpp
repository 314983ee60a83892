#include "scenes/flow/win_panel.h"

#include "localization/localization_gametitle.h"
#include "shell/game_main.h"
#include "shell/music_controller.h"

namespace ladle {
namespace {

using Loc = LocalizationGAMETITLE;

constexpr int kPraiseFrame = 12;
constexpr int kSettledFrame = 20;

}  // namespace

WinPanel::WinPanel(const Seed& seed) : Clip(seed) {
  stop();
  setTakesPointer(false);
  at(kPraiseFrame, [this] { Loc::root().lcTxt(child<TextField>("txt"), Loc::IDS_TR_GREAT_JOB, 2, Loc::CASE_UP); });
  at(kSettledFrame, [this] {
    stop();
    gameMain().armMoreGames(child("btnMore"));
  });
}

void WinPanel::open() {
  setVisible(true);
  MusicController::getInstance().play(kWinFanfare, 1);
  gotoAndPlay(2);
}

void WinPanel::close() {
  gotoAndStop(1);
  setVisible(false);
}

}  // namespace ladle
