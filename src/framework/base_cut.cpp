/*
 * Traces a cut through numbered points while the parent animation waits. A press on the stage
 * starts a stroke, each point left in its turn advances `step_`, and the last one completes the
 * cut and plays the parent. `armed_` holds the hooks of the waiting cut, `stroke_` those of a
 * single stroke.
 */
#include "framework/base_cut.h"

#include "display/lines.h"
#include "display/runtime.h"
#include "framework/arrow.h"
#include "framework/bus.h"
#include "platform/log.h"

namespace ladle {
namespace {

constexpr Colour kStrokeColour = 0xffffff;
constexpr int kForeverish = 100000;

}  // namespace

BaseCut::BaseCut(const Seed& seed, CutRules rules) : Clip(seed), rules_(std::move(rules)) { structInit(); }

void BaseCut::structInit() {
  if (auto* step = dynamic_cast<Clip*>(parent())) step->stop();
  // Every `CutPoint` child counts, so their names must run from 0 without gaps, or `step_` never
  // reaches this number.
  pointNum_ = countCutPoints(*this);
  auto& line = make<Lines>();
  line.ignorePointer();
  line_ = line;
  if (onStage()) {
    arm();
  } else {
    armed_.on(*this, events::kAddedToStage, [this] { arm(); });
  }
}

void BaseCut::arm() {
  // Also drops the hook that waited for the stage.
  armed_.clear();
  armed_.on(stage(), events::kPress, [this](Event& press) { begin(press.point); });
  armed_.on(*this, events::kRemovedFromStage, [this] { disarm(); });
}

void BaseCut::begin(Point finger) {
  if (!onStage()) return;
  stroke_.clear();
  stroke_.on(stage(), events::kRelease, [this] { lift(); });
  for (const auto& child : children()) {
    if (auto* point = dynamic_cast<CutPoint*>(child.get())) {
      stroke_.on(*point, events::kOut, [this, number = point->number()] { leave(number); });
    }
  }
  line_->lineStyle(rules_.lineWidth, kStrokeColour);
  line_->moveTo(toLocal(finger));
  stroke_.on(stage(), events::kMove, [this](Event& move) { line_->lineTo(toLocal(move.point)); });
  if (!cutMusic_.empty()) {
    sound_ = platform().audio().play(cutMusic_, kForeverish);
    if (sound_ == Audio::kNoChannel) platform().log().note("[BaseCut] no sound " + cutMusic_);
  }
}

void BaseCut::leave(int point) {
  // With three points, leaving 0, 2, 1 brings `step_` only to 2: point 2 came too early and must
  // be left again.
  if (point != step_) return;
  ++step_;
  if (step_ == pointNum_) complete();
}

void BaseCut::lift() {
  stroke_.clear();
  line_->clear();
  // The channel is forgotten here so that `retiring` does not stop it again.
  platform().audio().stop(std::exchange(sound_, Audio::kNoChannel));
}

void BaseCut::disarm() {
  step_ = 0;
  lift();
  armed_.clear();
  cutMusic_.clear();
}

void BaseCut::complete() {
  // Disarming comes first, so the listeners called below find `passed()` at 0 and the stroke
  // already ended.
  disarm();
  API::eventListener(rules_.game).send(GameType::PROGRESS_STEP, std::nullopt, "add");
  dispatchEvent(CUT_DOWN);
  if (auto* step = dynamic_cast<Clip*>(parent())) step->play();
}

void BaseCut::retiring() {
  if (sound_ != Audio::kNoChannel) platform().audio().stop(sound_);
}

}  // namespace ladle
