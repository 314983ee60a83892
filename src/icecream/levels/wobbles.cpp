/*
 * Keeps a list of wobbling nodes; start() adds or restarts an entry, and each upd() shrinks its
 * amplitude, turns its phase and sets its node's scale.
 */
#include "icecream/levels/wobbles.h"

#include <algorithm>
#include <cmath>

namespace ladle::icecream {
namespace {

constexpr double kSpeed = 0.7;     // of the phase, in radians an update
constexpr double kDamping = 0.05;  // of the amplitude, an update
constexpr double kTurn = 6.28;

}  // namespace

void Wobbles::start(Node& node, double amplitude) {
  // One entry per node: with two, both would set its scale in every update.
  auto listed = std::ranges::find_if(list_, [&](const Wobble& wobble) { return wobble.node.get() == &node; });
  if (listed == list_.end()) listed = list_.insert(list_.end(), Wobble{node});
  listed->phase = 0;
  listed->speed = kSpeed;
  listed->amplitude = amplitude;
}

void Wobbles::upd() {
  std::erase_if(list_, [](Wobble& wobble) {
    Node* node = wobble.node.get();
    if (!node) return true;
    wobble.amplitude -= kDamping;
    if (wobble.amplitude <= 0) {
      node->setScale(1);
      return true;
    }
    wobble.phase += wobble.speed;
    if (wobble.phase > kTurn) wobble.phase -= kTurn;
    // Cosine and sine keep width and height a quarter turn apart, so one is near its neutral size
    // while the other is at its extreme.
    node->setScale(1 + wobble.amplitude * std::cos(wobble.phase), 1 + wobble.amplitude * std::sin(wobble.phase));
    return false;
  });
}

bool Wobbles::wobbling(const Node& node) const {
  return std::ranges::any_of(list_, [&](const Wobble& wobble) { return wobble.node.get() == &node; });
}

}  // namespace ladle::icecream
