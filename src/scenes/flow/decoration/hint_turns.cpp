#include "scenes/flow/decoration/hint_turns.h"

#include "shell/tip.h"

namespace ladle {
namespace {

constexpr Millis kHandFade = 200;  ///< a hand fades out, or in, over this

/// The hand that a button carries with it, or null.
Clip* handOf(Clip& button) {
  for (const auto& child : button.children()) {
    if (auto* hand = dynamic_cast<TIP*>(child.get())) return hand;
  }
  return nullptr;
}

}  // namespace

HintTurns::HintTurns(Clip& screen) : screen_(screen), waiting_(screen.watch()), fading_(screen.watch()) {}

void HintTurns::begin() {
  // A finger anywhere on the screen, on a tab, the list or an arrow, shows a child at work, not one who waits.
  screen_.hooks().on(screen_, events::kPress, [this] {
    if (!nextsTurn_) wait();
  });
  wait();
}

void HintTurns::wait() {
  waiting_.clear();
  waiting_.after(kWaitForNext, [this] { nextsTurn(); });
}

void HintTurns::nextShown(Clip& next) {
  nextHand_ = handOf(next);
  if (!nextHand_) return;
  nextHand_->setVisible(false);
  if (nextsTurn_) showNextHand();
}

void HintTurns::nextsTurn() {
  if (nextsTurn_) return;
  nextsTurn_ = true;
  waiting_.clear();
  Clip* cards = screen_.find("tip");
  if (!cards || !cards->visible()) return showNextHand();
  fading_.tween(
      cards->alpha(), 0, kHandFade,
      [cards = Ref<Clip>(cards)](double alpha) {
        if (cards) cards->setAlpha(alpha);
      },
      [this, cards = Ref<Clip>(cards)] {
        if (cards) cards->setVisible(false);
        showNextHand();
      });
}

void HintTurns::showNextHand() {
  // Only once the cards' hand has gone, and only once Next itself is there; its tap begins from the top.
  const Clip* cards = screen_.find("tip");
  if (!nextHand_ || (cards && cards->visible())) return;
  Clip& hand = *nextHand_;
  hand.setAlpha(0);
  hand.setVisible(true);
  hand.gotoAndPlay(1);
  fading_.tween(0, 1, kHandFade, [next = Ref<Clip>(&hand)](double alpha) {
    if (next) next->setAlpha(alpha);
  });
}

}  // namespace ladle
