#include "scenes/dishes/spread_cake/dough_sheet.h"

namespace ladle {
namespace {

/// The dough is taken over the roller's mouth from where the finger let it go, growing from the size it was carried
/// at, before it drops in.
constexpr double kCarriedSize = 0.55 / 0.85;
constexpr Landing kDoughLands{3, "dough_to_roller", 4, {}, kCarriedSize};

}  // namespace

DoughSheet::DoughSheet(const Seed& seed) : Scene(seed) {
  at(1, [this] { gestures.tap("dough"); });
  at(2, [this] {
    sounds.once("take_meat");
    gestures.carry("dough",
                   {.target = "dough_hit", .reach = Reach::Shape, .then = [this] { landings_.letGo("dough"); }});
  });
  landings_.add(kDoughLands);
  at(11, [this] {
    sounds.once("take_meat");
    gestures.tap("switch_hit", {.sound = "mixer_on"});
  });
  at(12, [this] {
    sounds.loop("dough_processing");
    gestures.swipe();
  });
  for (const int frame : {21, 30}) at(frame, [this] { gestures.swipe(); });
  at(40, [this] {
    sounds.stop("dough_processing");
    stop();
    host().showNext();
  });
}

}  // namespace ladle
