#include "scenes/flow/win_panel.h"

#include "localization/localization_gametitle.h"
#include "scenes/flow/win_panel_pictures.h"
#include "shell/choices.h"
#include "shell/game_main.h"
#include "shell/music_controller.h"

namespace ladle {
namespace {

using Loc = LocalizationGAMETITLE;

constexpr Millis kBeat = 500;     ///< the finished food alone on the screen, before the panel comes over it
constexpr int kArrivalFrame = 2;  ///< where the panel drops in, carrying what was made
constexpr int kPraiseFrame = 12;
constexpr int kWholeDish = 1;  ///< the picture's frame for a step without a picture of its own
constexpr int kSettledFrame = 20;

}  // namespace

WinPanel::WinPanel(const Seed& seed) : Clip(seed) {
  stop();
  setTakesPointer(false);
  at(kPraiseFrame, [this] { Loc::root().lcTxt(child<TextField>("txt"), Loc::IDS_TR_GREAT_JOB, 2, Loc::CASE_UP); });
  at(kArrivalFrame, [this] {
    Clip& made = child("made");
    if (picture_.empty()) {
      made.gotoAndStop(kWholeDish);
    } else {
      made.gotoAndStop(picture_);
    }
  });
  at(kSettledFrame, [this] {
    stop();
    gameMain().armMoreGames(child("btnMore"));
  });
}

void WinPanel::open(int step) {
  picture_ = stepPicture(choices().typeID, step);
  setVisible(true);
  MusicController::getInstance().play(kWinFanfare, 1);
  beat_.clear();
  beat_.after(kBeat, [this] { gotoAndPlay(kArrivalFrame); });
}

void WinPanel::close() {
  beat_.clear();
  gotoAndStop(1);
  setVisible(false);
}

}  // namespace ladle
