#include "scenes/pasta/noodles/boiling_scene.h"

#include <array>

#include "shell/choices.h"

namespace ladle {
namespace {

constexpr const char* kBoiling = "Boiling_Water";
constexpr const char* kDrips = "WaterDrips";
// The scene's `daomc2`: the water rising in the pot while it is poured, and the drops under the colander.
constexpr const char* kRisingWater = "pot.water.daomc2";
constexpr const char* kDrops = "daomc2";

/// The colander is shaken twice, and then the pasta is tipped into the bowl portion by portion.
struct Draining {
  int shaken;      ///< the first shake is awaited here, the second six frames on
  bool cutsDrips;  ///< the second shake cuts off the drips of the first
  int tips[2];     ///< moves over the colander, the first of which ends the shaking; 0 for none
};

constexpr int kSecondShake = 7;

constexpr std::array<Draining, 3> kDraining{{
    {173, true, {187, 197}},
    {206, false, {220, 229}},
    {238, true, {251, 0}},
}};

}  // namespace

BoilingScene::BoilingScene(const Seed& seed) : Scene(seed) {
  at(1, [this] { gestures.drop("hu"); });
  at(6, [this] {
    gestures.pour({.until = "b2", .sound = "Yeti", .toward = Tilt::Left, .eachStep = [this] {
                     if (Clip* water = find(kRisingWater)) water->nextFrame();
                   }});
  });
  at(51, [this] { gestures.knob({.sound = {}}); });
  at(52, [this] { sounds.loop(kBoiling); });
  at(92, [this] { gestures.drop("pan"); });
  at(103, [this] { tap(false); });
  at(104, [this] {
    for (const char* pasta : {"pot.water.mc4", "pot.water.mc5"}) child(pasta).gotoAndStop(choices().pastaID);
    gestures.stir({.tool = "spoon_anim", .box = "cook_zone"});
  });
  at(143, [this] {
    sounds.stop(kBoiling);
    gestures.finish();
  });
  at(150, [this] { gestures.knob({.sound = {}}); });
  at(163, [this] { tap(false); });
  at(164, [this] { tap(true); });
  for (const Draining& round : kDraining) {
    at(round.shaken, [this] {
      drips(false);
      gestures.shake({.eachStep = [this] { drips(true); }});
    });
    soundAt(round.shaken + 1, kDrips);
    at(round.shaken + kSecondShake, [this, cuts = round.cutsDrips] {
      if (cuts) sounds.stop(kDrips);
      stop();
      drips(false);
    });
    soundAt(round.shaken + kSecondShake + 1, kDrips);
    at(round.tips[0], [this] {
      sounds.stop(kDrips);
      tap(true);
    });
    if (round.tips[1]) at(round.tips[1], [this] { tap(true); });
  }
  winAt(260);
}

void BoilingScene::drips(bool falling) {
  if (Clip* drops = find(kDrops)) falling ? drops->play() : drops->stop();
}

void BoilingScene::tap(bool byMove) {
  gestures.tap("aa", {.sound = restarted("Tan"), .byMove = byMove, .showsPressed = true, .follower = Follower::Stays});
}

}  // namespace ladle
