/*
 * Follows a finger along numbered points and draws its line. A press on the stage begins a stroke,
 * each tick extends the line and checks the points, and a release wipes it all. Once the points
 * have been passed in order, progress is sent and the parent clip, stopped at construction, plays
 * on.
 */
#include "bonus/kit/trace_cut.h"

#include "display/lines.h"
#include "display/runtime.h"
#include "framework/arrow.h"
#include "framework/bus.h"

namespace ladle {
namespace {

constexpr double kLineWidth = 12;
constexpr Colour kLineColour = 0xffffff;

}  // namespace

Cut::Cut(const Seed& seed, std::string game) : Clip(seed), game_(std::move(game)) {
  if (auto* step = dynamic_cast<Clip*>(parent())) step->stop();
  pointNum_ = static_cast<unsigned>(countCutPoints(*this));
  if (!(line_ = find<Lines>("line"))) {
    auto& line = make<Lines>();
    line.ignorePointer();
    line_ = line;
  }
  line_->clear();
  if (onStage()) hooks().on(stage(), events::kPress, [this] { begin(); });
}

void Cut::begin() {
  step_ = 0;
  // Clears hooks left from a stroke whose release never came, so they are not doubled.
  stroke_.clear();
  line_->lineStyle(kLineWidth, kLineColour);
  line_->moveTo(toLocal(pointer().position()));
  stroke_.onTick([this] { follow(); });
  stroke_.on(stage(), events::kRelease, [this] { remove(); });
}

void Cut::remove() {
  step_ = 0;
  stroke_.clear();
  line_->clear();
}

void Cut::follow() {
  if (!onStage()) return;
  const Point finger = pointer().position();
  line_->lineTo(toLocal(finger));
  for (unsigned n = 0; n < pointNum_; ++n) {
    Clip* point = find("point_" + std::to_string(n));
    // Only the next point in order counts, but one tick can pass several: a finger on both point_0
    // and point_1 takes step_ from 0 to 2.
    if (point && point->hitsBox(finger) && n == step_) step_ = n + 1;
  }
  // Without the second test a figure with no points would be complete on the first tick.
  if (step_ == pointNum_ && pointNum_ > 0) complete();
}

void Cut::complete() {
  remove();
  API::eventListener(game_).send(GameType::PROGRESS_STEP);
  if (auto* step = dynamic_cast<Clip*>(parent())) step->play();
}

}  // namespace ladle
