/*
 * Follows a finger round a figure, either past numbered points or along the child clip `path`. A
 * press runs `begin`, which draws to the pointer on each tick; release or completion runs
 * `remove`, which wipes the line. Point progress in `step_` outlives a lift, while the path goes
 * back to frame 1.
 */
#include "framework/circle_cut.h"

#include "display/lines.h"
#include "display/runtime.h"
#include "framework/arrow.h"

namespace ladle {
namespace {

constexpr Colour kStrokeColour = 0xffffff;

}  // namespace

CircleCut::CircleCut(const Seed& seed, CircleRules rules) : Clip(seed), rules_(std::move(rules)) {
  if (auto* step = dynamic_cast<Clip*>(parent())) step->stop();
  if (rules_.form == CircleRules::Form::Points) pointNum_ = countCutPoints(*this);
  auto& line = make<Lines>();
  line.ignorePointer();
  line_ = line;
  if (!onStage()) return;  // one made off the stage never reacts
  armed_.on(stage(), events::kPress, [this] {
    begin();
    armed_.on(stage(), events::kRelease, [this] {
      remove();
      armed_.off(stage(), events::kRelease);
    });
  });
}

void CircleCut::begin() {
  stroke_.clear();
  if (rules_.form == CircleRules::Form::Points) {
    for (const auto& child : children()) {
      if (auto* point = dynamic_cast<CutPoint*>(child.get())) {
        stroke_.on(*point, events::kOut, [this, number = point->number()] { leave(number); });
      }
    }
  }
  line_->lineStyle(rules_.lineWidth, kStrokeColour);
  line_->moveTo(toLocal(pointer().position()));
  stroke_.onTick([this] {
    line_->lineTo(toLocal(pointer().position()));
    if (rules_.form == CircleRules::Form::Path) followPath();
  });
}

void CircleCut::remove() {
  stroke_.clear();
  line_->clear();
  if (rules_.form == CircleRules::Form::Path) {
    if (Clip* path = find("path")) path->gotoAndStop(1);
  }
}

void CircleCut::leave(int point) {
  if (point != step_) return;
  ++step_;
  if (step_ == pointNum_) complete();
}

void CircleCut::followPath() {
  Clip* path = find("path");
  // One tick moves the path on by one frame at most, and only with the pointer on the shape now
  // shown: a path of 20 frames takes 19 such ticks to reach its last frame and one more to
  // complete.
  if (!path || !path->hitsShape(pointer().position())) return;
  if (path->onLastFrame()) return complete();
  path->nextFrame();
}

void CircleCut::complete() {
  step_ = 0;
  remove();
  // The finger may still be down, and its release would otherwise run `remove` once more.
  armed_.off(stage(), events::kRelease);
  // A path is followed once; a points figure stays armed and can be traced again from point 0.
  if (rules_.form == CircleRules::Form::Path) armed_.clear();
  dispatchEvent(CUT_OVER);
  if (rules_.completed) rules_.completed(*this);
}

}  // namespace ladle
