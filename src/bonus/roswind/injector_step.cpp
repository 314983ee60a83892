#include "bonus/roswind/injector_step.h"

#include <cmath>

#include "bonus/kit/bonus_play.h"
#include "display/runtime.h"
#include "framework/bus.h"

namespace ladle {
namespace {

constexpr int kFoamSound = 35;
constexpr int kFoamGuard = 10;
constexpr double kReach = 15;      // how near the spot the nozzle must be, each way
constexpr double kDrawnAway = 20;  // each frame of the finish

}  // namespace

void InjectorStep::play(Clip& main) {
  clip_ = main.find("stepMC");
  if (!clip_) return;
  clip_->stop();
  injector_ = clip_->find("inj");
  spot_ = clip_->find("spot");
  hooks_.onTick([this] { tick(); });
}

void InjectorStep::tick() {
  if (!clip_ || !injector_) return;
  if (clip_->currentFrame() >= kFinish) {
    clip_->nextFrame();
    injector_->setX(injector_->x() + kDrawnAway);
    if (clip_->onLastFrame()) {
      dispose();
      game_.bus().send(GameType::MENU_CHANGE);
    }
    return;
  }
  const Point finger = clip_->toLocal(pointer().position());
  injector_->setX(std::trunc(finger.x));
  injector_->setY(std::trunc(finger.y));
  if (!spot_) return;
  const Clip* inner = spot_->find("spot");
  const double spotX = spot_->x() + (inner ? inner->x() : 0);
  const double spotY = spot_->y() + (inner ? inner->y() : 0);
  if (std::abs(injector_->x() - spotX) >= kReach || std::abs(injector_->y() - spotY) >= kReach) return;
  game_.sfx(kFoamSound, kFoamGuard);
  clip_->nextFrame();
  // The injector shows a frame for each moment too, so that it empties as the cake fills.
  injector_->gotoAndStop(clip_->currentFrame());
  game_.bus().send(GameType::PROGRESS_STEP);
}

void InjectorStep::dispose() {
  hooks_.clear();
  clip_ = {};
  injector_ = {};
  spot_ = {};
}

}  // namespace ladle
