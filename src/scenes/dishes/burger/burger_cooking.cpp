/*
 * Drives the frying and the building of the burger from frame handlers, with a second timeline,
 * the gauge in pan_progress, timing the pan. The scene starts and holds the gauge; at its halfway
 * frame the gauge plays the scene on in return. The pan's sound loops from frame 31 to 141, across
 * both sides, and the cutting and stacking follow up to the win on 163.
 */
#include "scenes/dishes/burger/burger_cooking.h"

namespace ladle {
namespace {

constexpr int kTipOut = -20;

}  // namespace

BurgerCooking::BurgerCooking(const Seed& seed) : Scene(seed) {
  at(1, [this] { gestures.tap("oil_hitbox"); });
  at(2, [this] { gestures.carry("oil_anim", {.target = "pan1_hitbox", .sound = "Yeti"}); });
  at(29, [this] { sounds.stop("Yeti"); });
  for (const int frame : {30, 125}) {
    at(frame, [this] {
      stopGauge();
      gestures.tap("switch_hitbox", {.sound = restarted("mixer_off")});
    });
  }
  at(31, [this] {
    sounds.loop("pan_processing");
    gestures.tap("meatball_hitbox");
  });
  at(32, [this] {
    gestures.carry("meatball_anim",
                   {.target = "pan1_hitbox", .sound = "pan_hit", .then = [this] { sounds.once("mixer_off"); }});
  });
  at(33, [this] {
    stopGauge();
    gestures.swipe({.then = [this] { playGauge(); }});
  });
  soundAt(34, restarted("dough"));
  // Released on 33, the gauge has up to 31 frames to go to its frame 32 and the scene 14 to this
  // one, so the scene waits here for PanGauge to play it. A gauge that got there first would spend
  // its play before the stop.
  stopAt({47});  // until the gauge has done the first side
  at(48, [this] { gestures.tap("pan2_hitbox"); });
  at(49, [this] { gestures.carry("pan_meat1_anim", {.target = "plate1_hitbox", .centred = false}); });
  for (const int frame : {50, 128}) at(frame, [this] { gestures.tilt(kTipOut); });
  soundAt(64, restarted("Tan"));
  at(76, [this] { gestures.tap("plate_meat1_hitbox", {.sound = "plates"}); });
  at(77, [this] {
    gestures.carry("plate_meat1_anim", {.target = "pan3_hitbox", .sound = "pan_hit", .then = [this] {
                                          // Resumes from the gauge's frame 32, where the first
                                          // side ended, and runs to its stop on 64.
                                          playGauge();
                                          sounds.once(restarted("ketchup"));
                                        }});
  });
  at(126, [this] { gestures.tap("pan4_hitbox"); });
  at(127, [this] { gestures.carry("pan_meat2_anim", {.target = "plate2_hitbox"}); });
  at(141, [this] {
    sounds.stop("pan_processing");
    sounds.once(restarted("Tan"));
  });
  at(155, [this] { gestures.tap("knife_hitbox", {.sound = restarted("plates")}); });
  at(156, [this] {
    gestures.follow("knife_anim");
    gestures.swipe({.from = "slice1.aa_0", .to = "slice1.aa"});
  });
  at(157, [this] {
    sounds.once(restarted("slice1"));
    gestures.swipe({.from = "slice2.aa_0", .to = "slice2.aa"});
  });
  at(158, [this] {
    sounds.once(restarted("slice1"));
    gestures.carry("knife_anim", {.target = "knife_hitbox", .sound = restarted("Sol")});
  });
  at(159, [this] { gestures.tap("piece_hitbox", {.sound = "take_meat"}); });
  at(160, [this] { gestures.carry("piece_anim", {.target = "bread1_hitbox", .sound = "put_meat"}); });
  at(161, [this] { gestures.tap("bread2_hitbox", {.sound = "plates"}); });
  at(162, [this] { gestures.carry("bread2_anim", {.target = "bread1_hitbox", .sound = restarted("Tan")}); });
  winAt(163);
}

}  // namespace ladle
