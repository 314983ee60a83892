/*
 * The steps that the bonus games share: start, gather, tap and finale, each varied by the game's
 * rules. They report over the game's bus instead of calling the controller. The tap step carries
 * state between frames: each tap moves its clip on one frame and renews a bounce, and the last
 * frame leads to a single request for the menu.
 */
#include "bonus/kit/common_steps.h"
#include "bonus/kit/effects.h"

#include <cmath>
#include <numbers>

#include "bonus/kit/bonus_play.h"
#include "display/runtime.h"
#include "display/text/text_field.h"
#include "framework/bus.h"
#include "localization/localization_gametitle.h"
#include "platform/chance.h"

namespace ladle {
namespace {

using namespace effect;

using Loc = LocalizationGAMETITLE;

constexpr double kBounceHeight = 5;
// Applied each tick, so a bounce of 5 is down to about 1.2 after ten.
constexpr double kBounceDamping = 0.87;
constexpr double kBouncePhaseStep = 1.2;
constexpr double kTurn = 6.28;
constexpr int kEndDelay = 21;    // frames, 0.7 s: the last bite is seen before the menu
constexpr int kReplayFirst = 1;  // the finale's own click sounds before the game is left

void letter(Clip& holder, std::string_view key) {
  if (auto* field = holder.find<TextField>("txt")) Loc::INS().lcTxt(*field, key, 1, Loc::CASE_UP);
}

}  // namespace

void StartStep::play(Clip& main) {
  // Millory posts "nextGame" 1; the other three games hold the main clip still and post
  // "loadLastGame" 0.
  if (game_.rules().startRequest == GameType::LOAD_LAST_GAME) {
    main.stop();
    game_.sfx(kClick, kGuard);
    game_.bus().send(GameType::LOAD_LAST_GAME, 0);
    return;
  }
  game_.sfx(kClick, kGuard);
  game_.bus().send(GameType::NEXT_GAME, 1);
}

void GatherStep::play(Clip& main) {
  // This driver finds stepMC itself, so it gets the main clip; otherwise the child is stopped and
  // handed over directly.
  if (driver_.drivesStepMC()) return driver_.playSuper(main, argument_);
  Clip* step = main.find("stepMC");
  if (!step) return;
  step->stop();
  driver_.playSuper(*step, argument_);
}

void TapStep::play(Clip& main) {
  clip_ = main.find("stepMC");
  if (!clip_) return;
  clip_->stop();
  hooks_.on(*clip_, events::kPress, [this] { tap(); });
  if (game_.rules().tapEndsLater) {
    home_ = std::trunc(clip_->y());
    bouncing_ = true;
    bounce_.onTick([this] { bounce(); });
  }
}

void TapStep::tap() {
  // Presses during the closing wait stop here, so the countdown is never started twice.
  if (!clip_ || clip_->onLastFrame() || ended_) return;
  game_.sfx(kFirstTap + static_cast<int>(platform().chance().fraction() * kTaps), kGuard);
  if (!bouncing_) {
    // The resting height is read only before the bounce begins; later the clip's y includes the
    // bounce, and reading it again would make the clip drift.
    home_ = clip_->y();
    bouncing_ = true;
    bounce_.onTick([this] { bounce(); });
  }
  amplitude_ = kBounceHeight;
  game_.bus().send(GameType::PROGRESS_STEP);
  clip_->nextFrame();
  if (!clip_->onLastFrame()) return;
  if (!game_.rules().tapEndsLater) return end();
  endIn_ = kEndDelay;
  hooks_.onTick([this] {
    if (--endIn_ <= 0) end();
  });
}

void TapStep::bounce() {
  // The clip can go while the bounce is still running, and the tick then ends itself.
  if (!clip_) return bounce_.clear();
  amplitude_ *= kBounceDamping;
  phase_ += kBouncePhaseStep;
  if (phase_ > kTurn) phase_ -= kTurn;
  clip_->setY(home_ + amplitude_ * std::cos(phase_));
}

void TapStep::end() {
  if (ended_) return;
  // dispose also sets ended_, so a step put away early can no longer ask for the menu, and the
  // check above must come first.
  dispose();
  ended_ = true;
  game_.bus().send(GameType::MENU_CHANGE);
}

void TapStep::dispose() {
  ended_ = true;
  hooks_.clear();
  if (game_.rules().tapEndsLater) bounce_.clear();  // elsewhere the last bounce dies away after the end
}

void FinaleStep::play(Clip& main) {
  if (Clip* replay = main.find("btnReplay")) {
    letter(*replay, Loc::IDS_TR_REPLAY);
    hooks_.on(
        *replay, events::kPress,
        [this] {
          // The exchange returns the old value: the first press gets false and clicks, later ones
          // get true and stay silent.
          if (game_.rules().replaysOnce && std::exchange(replayed_, true)) return;
          game_.sfx(kClick, kGuard);
        },
        kReplayFirst);
  }
  if (Clip* more = main.find("btnMoreGame")) {
    letter(*more, Loc::IDS_TR_MORE_GAMES);
    // The button already opens more games; arming it again through the same handler keeps one press to one list.
    game_.armMoreGames(*more);
  }
}

}  // namespace ladle
