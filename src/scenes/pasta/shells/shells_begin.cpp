#include "scenes/pasta/shells/shells_begin.h"

namespace ladle {

ShellsBegin::ShellsBegin(const Seed& seed) : Scene(seed) {
  at(1, [this] { gestures.drop("aa"); });
  at(6, [this] { gestures.pour({.until = "b2", .sound = "Dao", .toward = Tilt::Right}); });
  at(50, [this] { gestures.drop("hu"); });
  at(55, [this] { gestures.pour({.until = "b4", .sound = "Yeti", .toward = Tilt::Left}); });
  at(99, [this] { gestures.knead({.until = "end_left_right", .sound = "dough"}); });
  stopAt({103, 107, 111, 115, 119, 123, 127, 131, 134});
  at(138, [this] { gestures.endRub(); });
  nextAt(140);
}

}  // namespace ladle
