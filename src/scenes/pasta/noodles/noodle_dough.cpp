/*
 * Adds a tap, a choice of bottle, a pour and a rub to the shared dough steps, with the work ending
 * on frame 169.
 */
#include "scenes/pasta/noodles/noodle_dough.h"

#include "shell/tool.h"

namespace ladle {
namespace {

constexpr int kPlainBottle = 4;  ///< adds nothing, so its dough is not poured into
constexpr int kPours = 112;
constexpr int kRubs = 130;

}  // namespace

NoodleDough::NoodleDough(const Seed& seed) : DoughScene(seed, 169) {
  at(100, [this] { gestures.tap("aa", {.sound = restarted("Tan"), .showsPressed = true}); });
  at(106, [this] { gestures.pick({"y1", "y2", "y3", "y4"}, Tool::pingID()); });
  // Bottles 1 to 3 go to 112 for the pour, while bottle 4 jumps to 130 and straight to rubbing.
  at(111, [this] { gotoAndStop(Tool::pingID() == kPlainBottle ? kRubs : kPours); });
  at(kPours, [this] { gestures.pour({.until = "b6", .sound = "Dao", .toward = Tilt::Left}); });
  at(kRubs, [this] { gestures.rub({.sound = "Ca"}); });
}

}  // namespace ladle
