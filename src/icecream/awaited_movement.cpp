#include "icecream/awaited_movement.h"

namespace ladle::icecream {

AwaitedMovement::AwaitedMovement(const MiniGame& level, Movement movement) : level_(level), movement_(movement) {
  ticking_.onTick([this] { follow(); });
}

void AwaitedMovement::setWaiting(bool waiting) {
  waiting_ = waiting;
  follow();
}

// The level reads the movement from the game screen, which hears the device; these hooks only ask for it.
void AwaitedMovement::follow() {
  const bool ask = waiting_ && level_.visible();
  if (ask == asking_) return;
  asking_ = ask;
  if (!ask) return asked_.clear();
  if (movement_ == Movement::Pinch) {
    asked_.onPinch([](double) {});
  } else {
    asked_.onReading(movement_, [](const Reading&) {});
  }
}

}  // namespace ladle::icecream
