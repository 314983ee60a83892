/*
 * Opens a bonus game inside the entry's own clip and leads back out of it. startGame builds the
 * main clip, ties the fittings and a new step controller to it, then asks over the game's bus for
 * step 0, with the entry itself as the source of steps. On its finale frame the main clip shows
 * the advert and arms Replay, which closes the game through the entry before control returns to
 * the shell.
 */
#include "bonus/kit/bonus_entry.h"

#include "ads/ad_mob_as_v3.h"
#include "bonus/kit/sound_manager.h"
#include "display/runtime.h"
#include "framework/bus.h"
#include "framework/game_main_controller.h"
#include "promo/orvane.h"
#include "shell/game_main.h"

namespace ladle {

BonusEntry::BonusEntry(const Seed& seed, const BonusRules& rules, std::vector<StepMaker> steps)
    : Clip(seed), BonusPlay(rules), steps_(std::move(steps)) {}

BonusEntry::~BonusEntry() = default;

void BonusEntry::startGame() {
  reset_funccc();
  bus().refersh();  // a controller left from an earlier visit hears nothing more
  startFuncclass();
}

void BonusEntry::reset_funccc() {
  inited_ = false;
  if (rules().handHint) flaPlay = true;
}

void BonusEntry::startFuncclass() {
  if (inited_) {
    bus().send(GameType::NEXT_GAME, 0);
    return;
  }
  inited_ = true;
  if (main_) main_->remove();
  Clip& main = add(createSymbol(std::string(rules().mainClip)));
  main_ = main;
  // The controller keeps no fittings of its own: fittings_ is declared before controller_, so it
  // outlives the controller that is handed its address.
  controller_ = std::make_unique<GameMainController>(rules().steps, &fittings_);
  fittings_.bind(main, *controller_);
  controller_->setGameDate(main, rules().stepCount, rules().game, *this);
  // Sent last, once the controller has its clip, step count and step source to answer with.
  bus().send(GameType::NEXT_GAME, 0);
}

std::unique_ptr<IGameStep> BonusEntry::getClassNameByStep(int step) const {
  // A step without a maker gives null: with ten makers, 0 to 9 are made and 10 is not.
  if (step < 0 || step >= static_cast<int>(steps_.size())) return nullptr;
  return steps_[step](const_cast<BonusEntry&>(*this));
}

void BonusEntry::dispose() { bus().send(GameType::NEXT_GAME, GameMainController::kClose); }

void BonusEntry::retiring() {
  // Leaving a game ends its music, which would otherwise go on in the main game.
  if (SoundManager* sounds = SoundManager::existing(rules().game)) sounds->releaseMusic();
}

BonusMainClip::BonusMainClip(const Seed& seed, const BonusRules& rules) : Clip(seed), rules_(rules) {
  at(rules_.finaleFrame, [this] { enterFinale(); });
}

void BonusMainClip::calling() { gameMain().addcallingMillory_func(); }

void BonusMainClip::enterFinale() {
  gameMain().adMob().setVisibility(false);
  Orvane::showInterstitialAds(gameMain());
  if (Clip* replay = find("btnReplay")) {
    replay->setHandCursor(true);
    replay_.on(*replay, events::kPress, [this] { reply_func(); });
  }
}

void BonusMainClip::reply_func() {
  if (Clip* replay = find("btnReplay")) replay->setHandCursor(false);
  replay_.clear();
  // The step on show and the menu are put away before the game is left.
  if (auto* entry = dynamic_cast<BonusEntry*>(parent())) entry->dispose();
  gameMain().nextMillory_func();
  // Leaving may already have taken this clip away, so it is removed only if it is still there.
  if (!gone()) remove();
}

}  // namespace ladle
