/*
 * Plays the title clip to its last frame, and only there stops it and arms its buttons; `dispose`
 * drops what was armed and stops the clips.
 */
#include "steps/home_step.h"

#include "ads/rate_box_example.h"
#include "framework/bus.h"
#include "shell/game_main.h"
#include "shell/music_controller.h"
#include "shell/tool.h"
#include "steps/main_steps.h"

namespace ladle {

void HomeStep::play(Clip& main) {
  main.stop();
  title_ = main.child("stepMC");
  title_->at(title_->totalFrames(), armed_.guard([this] { armPlay(); }));
}

void HomeStep::armPlay() {
  title_->stop();
  Clip& button = title_->child("btnPlay");
  armed_.on(button, events::kOver, [] { MusicController::getInstance().play("Do", 1); });
  armed_.on(button, events::kClick, [] {
    // The step is sent from the break's follow-up, so the title stays on until the interstitial's
    // turn is over.
    gameMain().adverts().interstitial([] { API::eventListener().send(GameType::NEXT_GAME, steps::kMenu); });
  });
  if (Clip* rate = title_->find("rateMeMc")) {
    armed_.on(*rate, events::kPress, [] {
      if (RateBoxExample* prompt = gameMain().rateBox()) prompt->showRatingDialog();
    });
  }
}

void HomeStep::dispose() {
  armed_.clear();
  if (!title_) return;
  Tool::stopAlls(*title_);
  // `stopAlls` reaches one level down, so the clips inside the background need a call of their
  // own.
  if (Clip* background = title_->find("bg")) Tool::stopAlls(*background);
}

}  // namespace ladle
