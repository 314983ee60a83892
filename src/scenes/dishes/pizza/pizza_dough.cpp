#include "scenes/dishes/pizza/pizza_dough.h"

#include <array>

namespace ladle {
namespace {

/// The device is turned this far to pour: positive to the left.
constexpr int kFlourTilt = -20;
constexpr int kWaterTilt = 20;

/// One shaken ingredient: its tap, and its four pours, each from the frame after a shake to the frame where it
/// stops and waits for the next shake. The last pour runs on to the next tap.
struct Shaken {
  const char* hit;
  const char* carried;
  int tapped;
  std::array<int, 4> pours;
  std::array<int, 3> stops;
};
constexpr std::array<Shaken, 2> kShaken{{
    {"yeast_hit", "yeast", 45, {48, 55, 62, 69}, {54, 61, 68}},
    {"salt_hit", "salt", 77, {80, 87, 94, 101}, {86, 93, 100}},
}};
/// Where the yeast's last pour has run out: the shakes are no longer listened to.
constexpr int kYeastEmptied = 76;
constexpr int kKettleTapped = 108;

/// The frames that wait for a kneading stroke; the last frame shows the Next button.
constexpr std::array<int, 3> kStrokes{146, 162, 175};
constexpr int kKneaded = 185;

}  // namespace

PizzaDough::PizzaDough(const Seed& seed) : Scene(seed) {
  at(1, [this] { gestures.tap("flour_pack"); });
  at(2, [this] { carryToBowl("flour_pack2"); });
  at(3, [this] { tiltToPour(kFlourTilt); });
  at(4, [this] { sounds.loop("Dao"); });
  at(44, [this] { sounds.stop("Dao"); });
  for (const Shaken& shaken : kShaken) {
    at(shaken.tapped, [this, &shaken] {
      sounds.stop("Dao");
      gestures.tap(shaken.hit);
    });
    at(shaken.tapped + 1, [this, &shaken] { carryToBowl(shaken.carried); });
    at(shaken.tapped + 2, [this] { gestures.shake(); });
    for (const int pour : shaken.pours) soundAt(pour, "Dao");
    for (const int last : shaken.stops) {
      at(last, [this] {
        sounds.stop("Dao");
        stop();
      });
    }
  }
  at(kYeastEmptied, [this] {
    sounds.stop("Dao");
    gestures.end();
  });
  // The salt's last pour ends where the kettle waits for its tap, which ends the shakes too.
  at(kKettleTapped, [this] {
    sounds.stop("Dao");
    gestures.tap("ketle_hit");
  });
  at(kKettleTapped + 1, [this] { carryToBowl("ketle"); });
  at(kKettleTapped + 2, [this] { tiltToPour(kWaterTilt); });
  at(111, [this] { sounds.loop("Yeti"); });
  at(144, [this] { sounds.stop("Yeti"); });
  for (const int stroke : kStrokes) {
    at(stroke, [this] {
      sounds.stop("dough");
      gestures.swipe({.sound = "dough"});
    });
  }
  at(kKneaded, [this] {
    sounds.stop("dough");
    stop();
    host().showNext();
  });
}

void PizzaDough::carryToBowl(std::string_view item) {
  gestures.carry(item, {.target = "bowlHit", .reach = Reach::Shape, .centred = false});
}

void PizzaDough::tiltToPour(int degrees) {
  sounds.once(restarted("take_meat"));
  gestures.tilt(degrees);
}

}  // namespace ladle
