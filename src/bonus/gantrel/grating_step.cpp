/*
 * Compares the pointer's place with that of the tick before and turns a big enough jump into one
 * frame of the step clip, a sound and a progress message. play() must find the clip first, as the
 * ticks start there.
 */
#include "bonus/gantrel/grating_step.h"

#include <cstdlib>

#include "bonus/kit/bonus_play.h"
#include "bonus/kit/effects.h"
#include "display/runtime.h"
#include "framework/bus.h"
#include "platform/chance.h"

namespace ladle {
namespace {

using namespace effect;

constexpr double kCounted = 0.9;  // of the rubs; the grater now and then slips
constexpr int kCoarseUntil = 34;  // the frame where the block is small and grates with a finer sound
constexpr int kShortestGuard = 10;
constexpr int kGuardSpread = 20;

}  // namespace

void GratingStep::play(Clip& main) {
  clip_ = main.find("stepMC");
  if (!clip_) return;
  clip_->stop();
  hooks_.onTick([this] { tick(); });
}

void GratingStep::tick() {
  if (!clip_) return;
  const Point at = pointer().position();
  const int x = static_cast<int>(at.x);
  const int y = static_cast<int>(at.y);
  const int dx = x - lastX_;
  const int dy = y - lastY_;
  lastX_ = x;
  lastY_ = y;
  Chance& chance = platform().chance();
  // The last position is already stored, so a slip uses its movement up. From x 100, moving to 112
  // is no rub; 113 is.
  if (chance.fraction() >= kCounted || (std::abs(dx) <= kRub && std::abs(dy) <= kRub)) return;
  const int guard = static_cast<int>(kShortestGuard + kGuardSpread * chance.fraction());
  game_.sfx(clip_->currentFrame() < kCoarseUntil ? kPolishAgain : kPolish, guard);
  game_.bus().send(GameType::PROGRESS_STEP);
  // Asked before the move, so the rub that reaches the last frame doesn't end the step.
  const bool wasLast = clip_->onLastFrame();
  clip_->nextFrame();
  if (!wasLast) return;
  dispose();
  game_.bus().send(GameType::MENU_CHANGE, std::nullopt, "add");
}

void GratingStep::dispose() {
  hooks_.clear();
  clip_ = {};
}

}  // namespace ladle
