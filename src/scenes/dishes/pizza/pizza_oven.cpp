#include "scenes/dishes/pizza/pizza_oven.h"

namespace ladle {
namespace {

constexpr int kSwitch = 7;  ///< where a bake waits for the switch, and where Reset leads
constexpr int kBakes = 8;
constexpr int kReady = 54;
constexpr int kBurns = 85;
constexpr int kLooksBurnt = 92;
constexpr int kOpens = 94;
constexpr int kDoorCloses = 98;
constexpr int kSkipTo = 105;
constexpr int kBurnsBeforeSkip = 2;

constexpr int kBurntLook = 2;  ///< the frame of `pizza` and of `pizza_ready` once burnt

/// How long Reset's hand shows after a burn before Skip's takes over, where Skip is offered: long enough to see that
/// the pizza can be baked again, short enough that a child who keeps burning it is shown the way on.
constexpr Millis kSkipsTurn = 1500;
constexpr Millis kHandFade = 250;

}  // namespace

PizzaOven::PizzaOven(const Seed& seed, bool jarHeard) : Scene(seed) {
  at(1, [this] {
    loseCount_ = 0;
    gestures.swipe();
  });
  at(2, [this] {
    sounds.once("oven_open");
    carryPizza();
  });
  at(kSwitch, [this] {
    sounds.once("oven_close");
    gestures.tap("switchHit");
  });
  at(kBakes, [this] {
    sounds.loop("oven_processing");
    showButtons(false, false);
    pizzaState_ = Pizza::Baking;
    buttons_.clear();
    buttons_.on(child("reset_but"), events::kPress, [this] { reset(); });
    buttons_.on(child("skip_but"), events::kPress, [this] { skip(); });
  });
  at(kReady, [this] {
    pizzaState_ = Pizza::Ready;
    sounds.once("warning_beep");
    // From now on the switch opens the oven; the bake goes on meanwhile.
    gestures.tap("switchHit", {.playsOn = false, .then = [this] { openOven(); }});
    play();
  });
  at(kBurns, [this] {
    pizzaState_ = Pizza::Burnt;
    child("pizza_ready").gotoAndStop(kBurntLook);
  });
  at(kLooksBurnt, [this] {
    if (pizzaState_ == Pizza::Burnt) child("pizza").gotoAndStop(kBurntLook);
  });
  at(kOpens, [this] {
    gestures.end();
    sounds.stop("oven_processing");
    sounds.once("oven_open");
    child("tip1").setVisible(false);
    child("tip2").setVisible(false);
    stop();
    if (pizzaState_ == Pizza::Burnt) {
      ++loseCount_;
      // Opened by the switch, the pizza has not yet come to its burnt frame.
      child("pizza").gotoAndStop(kBurntLook);
      const bool skipOffered = loseCount_ >= kBurnsBeforeSkip;
      showButtons(true, skipOffered);
      turnHands(skipOffered);
      sounds.once("hit");
      return;
    }
    showButtons(false, false);
    bringPizzaForward();
    carryPizza();
  });
  if (jarHeard) {
    soundAt(3, "jar");
    soundAt(kOpens + 1, "jar");
  }
  at(kDoorCloses, [this] { gestures.swipe(); });
}

void PizzaOven::carryPizza() { gestures.pickUp("pizza", "pizza", {.target = "pizzaHit", .reach = Reach::Shape}); }

void PizzaOven::bringPizzaForward() {
  // Just under the hints, so that its hand stays on top.
  Clip& pizza = child("pizza");
  pizza.setDepth(child("tip1").depth() - 1);
}

void PizzaOven::openOven() {
  // Reset and Skip go before the jump, whose script shows them for a burnt pizza.
  showButtons(false, false);
  gotoAndStop(kOpens);
}

void PizzaOven::showButtons(bool reset, bool skip) {
  child("reset_but").setVisible(reset);
  child("skip_but").setVisible(skip);
}

void PizzaOven::turnHands(bool skipsTurn) {
  hands_.clear();
  const auto hand = [this](const char* button) { return Ref<Clip>(child(button).child<Clip>("hand")); };
  hand("reset_but")->setAlpha(1);
  hand("skip_but")->setAlpha(0);
  if (!skipsTurn) return;
  // The one hand fades out before the other fades in, so that two are never seen at once.
  hands_.after(kSkipsTurn, [this, resetHand = hand("reset_but"), skipHand = hand("skip_but")] {
    hands_.tween(
        1, 0, kHandFade,
        [resetHand](double alpha) {
          if (resetHand) resetHand->setAlpha(alpha);
        },
        [this, skipHand] {
          hands_.tween(0, 1, kHandFade, [skipHand](double alpha) {
            if (skipHand) skipHand->setAlpha(alpha);
          });
        });
  });
}

void PizzaOven::reset() {
  hands_.clear();
  showButtons(false, false);
  // A fresh bake starts from a raw pizza.
  child("pizza").gotoAndStop(1);
  child("pizza_ready").gotoAndStop(1);
  gotoAndStop(kSwitch);
}

void PizzaOven::skip() {
  hands_.clear();
  showButtons(false, false);
  gotoAndPlay(kSkipTo);
}

}  // namespace ladle
