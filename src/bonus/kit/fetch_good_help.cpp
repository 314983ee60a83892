/*
 * Lets an item be dragged onto a target. setInit wires a press on the item, dragStart swaps that
 * for releases on the target and the stage, and letGo undoes the drag for both outcomes. A wrong
 * drop makes the item pressable again; a right one leaves it hidden and moves the animation on. A
 * table in the runtime notes which handler an item has, so that a new handler can take over, even
 * in mid-drag.
 */
#include "bonus/kit/fetch_good_help.h"
#include "bonus/kit/effects.h"

#include <map>
#include <vector>

#include "bonus/kit/bonus_play.h"
#include "display/runtime.h"

namespace ladle {
namespace {

using namespace effect;

/// Each item's handler in force: its `drager`.
struct Dragers {
  std::vector<std::pair<Ref<Clip>, std::weak_ptr<FetchGoodHelp>>> byItem;

  std::shared_ptr<FetchGoodHelp> of(const Clip& item) {
    // Prunes entries whose item or handler has gone, since set clears only those of its own item.
    // The weak pointers keep the table from holding a handler alive.
    std::erase_if(byItem, [](const auto& entry) { return !entry.first || entry.second.expired(); });
    for (const auto& [known, handler] : byItem) {
      if (known.get() == &item) return handler.lock();
    }
    return nullptr;
  }
  void set(Clip& item, const std::shared_ptr<FetchGoodHelp>& handler) {
    std::erase_if(byItem, [&](const auto& entry) { return entry.first.get() == &item; });
    byItem.emplace_back(item, handler);
  }
};

}  // namespace

FetchGoodHelp::~FetchGoodHelp() { hooks_.clear(); }

void FetchGoodHelp::setInit(Clip* goodMC, Clip* targetMC, Clip* shadowMC) {
  if (!goodMC || !targetMC) return;
  if (auto* holder = dynamic_cast<Clip*>(targetMC->parent())) holder->stop();
  good_ = goodMC;
  target_ = targetMC;
  shadow_ = shadowMC;
  home_ = goodMC->position();
  hooks_.on(*goodMC, events::kPress, [this] { dragStart(); });
  auto& dragers = runtime().service<Dragers>();
  if (auto before = dragers.of(*goodMC); before && before.get() != this) {
    const bool wasDragging = before->draging();
    // In mid-drag the item's position is wherever the finger has it, so the true home comes from
    // the old handler. Its draging flag is read first because dispose clears it.
    if (const auto home = before->dispose()) home_ = *home;
    if (wasDragging) dragStart();
  }
  // shared_from_this throws unless a shared_ptr already owns the handler.
  dragers.set(*goodMC, shared_from_this());
}

std::optional<Point> FetchGoodHelp::dispose() {
  hooks_.clear();
  if (!draging_) return std::nullopt;
  draging_ = false;
  if (good_ && pointer().follower() == good_.get()) pointer().stopFollowing();
  return home_;
}

void FetchGoodHelp::dragStart() {
  if (game_.rules().dragSounds) {
    game_.sfx(kDrag, kGuard);
  } else {
    game_.showHands(false);
  }
  draging_ = true;
  pointer().follow(*good_);
  childIndex_ = good_->depth();
  good_->raise();
  // The dragged item lies under the pointer, so it has to stop taking it for the release to reach
  // the target.
  good_->ignorePointer();
  if (shadow_) shadow_->setVisible(false);
  hooks_.off(*good_, events::kPress);
  hooks_.on(*target_, events::kRelease, [this] { rightDrop(); });
  hooks_.on(stage(), events::kRelease, [this] { wrongDrop(); });
}

void FetchGoodHelp::letGo() {
  draging_ = false;
  if (pointer().follower() == good_.get()) pointer().stopFollowing();
  hooks_.off(*target_, events::kRelease);
  hooks_.off(stage(), events::kRelease);
  if (auto* parent = good_->parent()) {
    // Siblings may have gone during the drag, so the old depth is capped: depth 4 with three
    // children left becomes 2.
    good_->setDepth(std::min(childIndex_, static_cast<int>(parent->children().size()) - 1));
  }
  good_->setPosition(home_);
}

void FetchGoodHelp::wrongDrop() {
  if (game_.rules().dragSounds) {
    game_.sfx(kDrop, kGuard);
  } else {
    game_.showHands(true);
  }
  letGo();
  good_->setVisible(true);
  good_->setTakesPointer(true);
  good_->setChildrenTakePointer(true);
  if (shadow_) shadow_->setVisible(true);
  hooks_.on(*good_, events::kPress, [this] { dragStart(); });
}

void FetchGoodHelp::rightDrop() {
  // A drop refused during an animation counts as a wrong one, so the item goes home and can be
  // tried again.
  if (game_.rules().dropsOnlyWhileStill && game_.flaPlay) return wrongDrop();
  if (game_.rules().dragSounds) game_.sfx(kDrop, kGuard);
  letGo();
  good_->setVisible(false);
  game_.animateNext();
}

}  // namespace ladle
