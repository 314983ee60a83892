#include "bonus/gantrel/pan_step.h"

#include <algorithm>

#include "bonus/kit/bonus_play.h"
#include "bonus/kit/effects.h"
#include "bonus/kit/show_hint.h"
#include "display/runtime.h"
#include "framework/bus.h"

namespace ladle {
namespace {

using namespace effect;

constexpr int kEmpty = 1;
constexpr int kFrying = 2;
// Long enough for the carrying hand to show its whole way once and a child to copy it: while a slice will ask for its
// tap sooner, no carrying hand starts, so that it is not cut short by the tapping one.
constexpr int kCarryTicks = 40;

/// A slice that has stopped to be turned or taken out.
bool asksForTap(const Clip& place) { return place.currentFrame() != kEmpty && !place.isPlaying(); }

/// A slice still frying that will stop to be turned (`turn`) or taken out (the last frame) within a carry.
bool asksSoon(const Clip& place) {
  if (place.currentFrame() == kEmpty || !place.isPlaying()) return false;
  const int turn = place.labelFrame("turn");
  const int next = turn > place.currentFrame() ? turn : place.totalFrames();
  return next - place.currentFrame() <= kCarryTicks;
}

}  // namespace

void PanStep::play(Clip& main) {
  clip_ = main.find("stepMC");
  if (!clip_) return;
  clip_->stop();
  hooks_.onTick([this] { tick(); });
}

void PanStep::tick() {
  if (!clip_) return;
  if (clip_->currentFrame() != kReady) {
    // The pan heats and the slices are laid out; a clip too short for that simply ends its intro.
    if (!clip_->onLastFrame()) clip_->nextFrame();
    return;
  }
  if (!setUp_) setUp();
  if (carried_ && carried_->clip) {
    if (Node* parent = carried_->clip->parent()) carried_->clip->setPosition(parent->toLocal(pointer().position()));
  }
  showHints();
}

void PanStep::showHints() {
  // One hand at a time: a slice that asks to be turned or taken out comes first; otherwise the hand carries the next
  // slice into the first free place, while one is left on the board and none is being carried. A carrying hand
  // starts only while no slice in the pan is about to ask, and then goes on until a slice asks.
  const Clip* tapped = nullptr;
  const Clip* next = nullptr;
  bool soon = false;
  for (const Ref<Clip>& place : places_) {
    if (!place) continue;
    if (!tapped && asksForTap(*place)) tapped = place.get();
    if (!next && place->currentFrame() == kEmpty) next = place.get();
    soon = soon || asksSoon(*place);
  }
  const bool sliceLeft = !carried_ && std::ranges::any_of(slices_, [](const Slice& slice) { return bool(slice.clip); });
  for (const Ref<Clip>& place : places_) {
    if (!place) continue;
    showHint(place->find("hdTap"), place.get() == tapped);
    Clip* carry = place->find("hdDrag");
    const bool started = carry && carry->visible();
    showHint(carry, !tapped && (started || !soon) && sliceLeft && place.get() == next);
  }
}

void PanStep::setUp() {
  setUp_ = true;
  if (Clip* board = clip_->find("box")) {
    for (const auto& child : board->children()) {
      if (auto* slice = dynamic_cast<Clip*>(child.get())) {
        slices_.push_back({Ref<Clip>(*slice), clip_->toLocal(board->toStage(slice->position()))});
      }
    }
  }
  // The list is complete before any hook points into it.
  for (Slice& slice : slices_) play_.on(*slice.clip, events::kPress, [this, &slice] { pickUp(slice); });
  if (Clip* pan = clip_->find("pan")) {
    for (const auto& child : pan->children()) {
      if (auto* place = dynamic_cast<Clip*>(child.get())) {
        places_.emplace_back(*place);
        play_.on(*place, events::kPress, [this, place] { pressPlace(*place); });
      }
    }
  }
  play_.on(stage(), events::kRelease, [this] { drop(); });
}

void PanStep::pickUp(Slice& slice) {
  if (!slice.clip || !clip_) return;
  game_.sfx(kDrag, kGuard);
  carried_ = &slice;
  const Point onStage = slice.clip->parent()->toStage(slice.clip->position());
  Owned<Node> lifted = slice.clip->detach();
  clip_->add(std::move(lifted));
  slice.clip->setPosition(clip_->toLocal(onStage));
  slice.clip->ignorePointer();
}

void PanStep::drop() {
  if (!carried_ || !carried_->clip) return;
  game_.sfx(kDrop, kGuard);
  Slice& slice = *carried_;
  carried_ = nullptr;
  for (const Ref<Clip>& place : places_) {
    if (!place || place->currentFrame() != kEmpty || !place->hitsShape(pointer().position())) continue;
    game_.sfx(kPolish, kGuard);
    slice.clip->remove();
    slice.clip = {};
    place->gotoAndPlay(kFrying);
    return;
  }
  slice.clip->setPosition(slice.home);
  slice.clip->setTakesPointer(true);
  slice.clip->setChildrenTakePointer(true);
}

void PanStep::pressPlace(Clip& place) {
  if (place.currentFrame() == kEmpty) return;
  game_.sfx(kPolish, kGuard);
  if (!place.onLastFrame()) {
    place.play();
    return;
  }
  game_.bus().send(GameType::PROGRESS_STEP);
  place.gotoAndStop(kEmpty);
  if (Clip* heap = clip_->find("heap")) heap->nextFrame();
  if (++done_ < kTicks) return;
  dispose();
  game_.bus().send(GameType::MENU_CHANGE, std::nullopt, "add");
}

void PanStep::dispose() {
  play_.clear();
  hooks_.clear();
  slices_.clear();
  places_.clear();
  carried_ = nullptr;
  clip_ = {};
}

}  // namespace ladle
