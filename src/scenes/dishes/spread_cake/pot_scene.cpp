#include "scenes/dishes/spread_cake/pot_scene.h"

namespace ladle {
namespace {

constexpr int kTipToPour = 20;
/// The plate of rounds is brought from where the finger let it go to where it tips over the pot, by its holder; the
/// plate itself sets out in it from the hint's end.
constexpr Point kPlateSetsOut{620, 330};
constexpr int kPlateTicks = 4;
constexpr Landing kPlateLands{0, "plate_tipping", kPlateTicks, {-kPlateSetsOut.x, -kPlateSetsOut.y}};

/// The strainer goes to the pot and back to the plate, three times; each arrival has its sound a little later.
constexpr int kStrainerStops[] = {181, 195, 210, 224, 239, 252};
constexpr int kLifted[] = {186, 217, 246};
constexpr int kLaid[] = {206, 235, 261};

}  // namespace

PotScene::PotScene(const Seed& seed) : Scene(seed) {
  at(1, [this] { gestures.tap("hit1"); });
  soundAt(2, "take_meat");
  at(3, [this] { gestures.tilt(kTipToPour); });
  at(99, [this] {
    landings_.land(kPlateLands);
    gestures.tilt(kTipToPour);
  });
  at(4, [this] {
    child("daomc").gotoAndStop(2);
    sounds.once("Yeti");
  });
  at(46, [this] {
    child("daomc").gotoAndStop(1);
    sounds.stop("Yeti");
  });
  for (const int frame : {55, 165}) {
    at(frame, [this] {
      sounds.once("mixer_on");
      gestures.tap("hit2");
    });
  }
  at(98, [this] {
    sounds.loop("Boiling_Water");
    child("tip2").setVisible(false);
    gestures.tap("hit3", {.playsOn = false, .then = [this] {
                            child("tip1").setVisible(false);
                            child("tip2").setVisible(true);
                            gestures.carry("plate", {.target = "hit4", .reach = Reach::Shape, .then = [this] {
                                                       landings_.letGo("plate");
                                                     }});
                          }});
  });
  at(166, [this] { sounds.stop("Boiling_Water"); });
  at(180, [this] { gestures.tap("hit5"); });
  for (const int frame : kStrainerStops) {
    at(frame, [this] { gestures.carry("strainer", {.target = "hit6", .reach = Reach::Shape}); });
  }
  for (const int frame : kLifted) soundAt(frame, "take_meat");
  for (const int frame : kLaid) soundAt(frame, "put_meat");
  winAt(271);
}

}  // namespace ladle
