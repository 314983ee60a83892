#include "bonus/pavolen/stoning_step.h"

#include <array>
#include <cmath>
#include <string_view>

#include "bonus/kit/bonus_play.h"
#include "bonus/kit/effects.h"
#include "display/runtime.h"
#include "framework/bus.h"

namespace ladle {
namespace {

using namespace effect;

constexpr double kCentreX = -150;
constexpr double kCentreY = 25;
// The dish is seen from the front and a little above, so the cherry's round is an ellipse on the screen.
constexpr double kRadiusX = 130;
constexpr double kRadiusY = 48;
constexpr double kDegreesPerRadian = 57.32;
constexpr int kHintFrame = 9;      // the last frame of a cherry's coming
constexpr double kHintY = -246;    // on the stoner's plunger knob
constexpr int kShowsHintUpTo = 2;  // cherries done; after that the child knows
constexpr int kFirstAmplitude = 3;
constexpr int kMostAmplitude = 17;  // added by the time all are done
constexpr int kSlowest = 3;         // points a tick
constexpr double kPhaseStep = 0.075;
constexpr double kFullTurn = 6.28;
constexpr int kReady = 1;
constexpr int kJab = 2;
constexpr int kUnlit = 1;  // the target under the stoner's ring, waiting
constexpr int kLit = 2;    // lit while the cherry is in it: the moment to press
constexpr int kStonedFrom = StoningStep::kCirclingFrame + 1;
// What stays of the cherries done: those still waiting, those stoned and their stones, one frame more for each.
constexpr std::array<std::string_view, 3> kKeepsTheCount{"waiting", "stoned", "stones"};

}  // namespace

void StoningStep::play(Clip& main) {
  clip_ = main.find("stepMC");
  if (!clip_) return;
  clip_->stop();
  // Rising entries go clockwise on the screen, from the point right of the centre.
  for (int k = kPoints - 1; k >= 0; --k) {
    const double angle = k / kDegreesPerRadian;
    way_[static_cast<std::size_t>(kPoints - 1 - k)] = {std::trunc(kCentreX + kRadiusX * std::cos(angle)),
                                                       std::trunc(kCentreY - kRadiusY * std::sin(angle))};
  }
  hooks_.onTick([this] { tick(); });
  hooks_.on(stage(), events::kPress, [this] { press(); });
}

Clip* StoningStep::stick() const { return clip_ ? clip_->find("stick") : nullptr; }

void StoningStep::tick() {
  if (!clip_) return;
  const int frame = clip_->currentFrame();
  if (frame == kCirclingFrame) {
    circle();
    return;
  }
  if (frame == kHintFrame) {
    if (Clip* hint = clip_->find("hd")) hint->setY(kHintY);
    lock_ = kLock;
  }
  if (clip_->onLastFrame()) {
    showDone();
    if (done_ < kCherries) {
      clip_->gotoAndStop(1);
      showHop("coming", done_ + 1);
      return;
    }
    dispose();
    game_.bus().send(GameType::MENU_CHANGE);
    return;
  }
  clip_->nextFrame();
}

void StoningStep::circle() {
  if (lock_ > 0) --lock_;
  phase_ += kPhaseStep;
  if (phase_ > kFullTurn) phase_ -= kFullTurn;
  position_ += static_cast<int>(kSlowest + amplitude_ * std::abs(std::cos(phase_)));
  if (position_ >= kPoints - 1) position_ -= kPoints - 1;
  if (position_ < 0) position_ += kPoints;
  if (Clip* cherry = clip_->find("cherry")) cherry->setPosition(pointAt(position_));
  wouldHit_ = position_ <= kHitsAfter || position_ >= kHitsFrom;
  if (Clip* target = clip_->find("aim")) target->gotoAndStop(wouldHit_ ? kLit : kUnlit);
  if (lock_ > 0) return;
  showHint();
}

void StoningStep::showHint() {
  Clip* hint = clip_->find("hd");
  if (!hint) return;
  const Clip* skewer = stick();
  const bool wasShown = hint->visible();
  const bool shown = done_ <= kShowsHintUpTo && wouldHit_ && skewer && skewer->currentFrame() == kReady;
  hint->setAlpha(1);
  hint->setVisible(shown);
  if (shown && !wasShown) hint->gotoAndPlay(1);
  // The faded hand at rest keeps the place to press in sight while the tapping one waits for the cherry.
  if (Clip* resting = clip_->find("restHand")) resting->setVisible(!shown);
}

void StoningStep::press() {
  Clip* skewer = stick();
  if (!clip_ || lock_ > 0 || clip_->currentFrame() != kCirclingFrame || !skewer || skewer->currentFrame() != kReady) {
    return;
  }
  game_.sfx(kDrag, kGuard);
  if (!wouldHit_) {
    skewer->gotoAndPlay(kJab);
    return;
  }
  game_.sfx(kPolish, kGuard);
  game_.bus().send(GameType::PROGRESS_STEP);
  ++done_;
  amplitude_ = kFirstAmplitude + kMostAmplitude * done_ / kCherries;
  lock_ = kLock;
  clip_->gotoAndStop(kStonedFrom);
  showHop("going", done_);
}

void StoningStep::showDone() {
  for (const std::string_view name : kKeepsTheCount) {
    if (Clip* counted = clip_->find(name)) counted->gotoAndStop(done_ + 1);
  }
}

void StoningStep::showHop(std::string_view name, int nth) {
  if (Clip* hop = clip_->find(name)) hop->gotoAndStop(nth);
}

void StoningStep::dispose() {
  hooks_.clear();
  way_ = {};
  clip_ = {};
}

}  // namespace ladle
