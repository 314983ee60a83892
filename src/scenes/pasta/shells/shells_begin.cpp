/*
 * Adds one kneading gesture and nine stops to the dough scene it builds on.
 */
#include "scenes/pasta/shells/shells_begin.h"

namespace ladle {

ShellsBegin::ShellsBegin(const Seed& seed) : DoughScene(seed, 138) {
  at(99, [this] { gestures.knead({.until = "end_left_right", .sound = "dough"}); });
  stopAt({103, 107, 111, 115, 119, 123, 127, 131, 134});
}

}  // namespace ladle
