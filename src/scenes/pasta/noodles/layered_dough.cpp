/*
 * Adds a rub on frame 99 to the shared dough steps.
 */
#include "scenes/pasta/noodles/layered_dough.h"

namespace ladle {

LayeredDough::LayeredDough(const Seed& seed) : DoughScene(seed, 138) {
  at(99, [this] { gestures.rub({.sound = "Ca"}); });
}

}  // namespace ladle
