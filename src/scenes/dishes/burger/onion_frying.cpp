/*
 * Takes the onion from cold pan to bowl through handlers on timeline frames. Two stirs do the long
 * work: meltButter counts its own steps and leaves the scene's timeline alone, while the frying
 * stir on 44 also moves progress_onion. The pan's sound loops from frame 6 to 143, just after the
 * second tap on the switch.
 */
#include "scenes/dishes/burger/onion_frying.h"

namespace ladle {
namespace {

constexpr int kRubsPerMelt = 5;
constexpr int kMelted = 25;  ///< the oil's frame once all the butter has melted
constexpr int kTipToPour = 20;
constexpr int kTipToEmpty = -20;

}  // namespace

OnionFrying::OnionFrying(const Seed& seed) : Scene(seed) {
  for (const int frame : {1, 142})
    at(frame, [this] { gestures.tap("switch_hitbox", {.sound = restarted("mixer_off")}); });
  at(2, [this] { gestures.tap("butter_hitbox", {.sound = restarted("QIE")}); });
  at(3, [this] { gestures.tap("butter_open_hitbox"); });
  at(4, [this] { gestures.carry("butter_half", {.target = "pan_hitbox", .sound = restarted("Tan")}); });
  at(6, [this] {
    sounds.loop("pan_processing");
    sounds.once("pan_hit");
    meltButter();
  });
  soundAt(7, restarted("Tan"));
  at(9, [this] { gestures.tap("plate_hitbox", {.sound = "plates"}); });
  at(10, [this] { gestures.carry("plate_move", {.target = "pan_hitbox2", .sound = restarted("plates")}); });
  at(11, [this] { gestures.tilt(kTipToPour); });
  at(42, [this] {
    sounds.once("pan_hit");
    gestures.tap("spatula_hitbox");
  });
  at(43, [this] { gestures.carry("spatula_interactive", {.target = "pan_hitbox3"}); });
  at(44, [this] {
    gestures.stir(
        {.zone = "pan_blend_hitbox", .tool = "spatula_blend", .box = "oil_zone", .loop = "Spatula", .eachStep = [this] {
           child("progress_onion").nextFrame();
         }});
  });
  at(141, [this] { gestures.carry("spatula_interactive", {.target = "spatula_hitbox"}); });
  at(143, [this] {
    sounds.stop("pan_processing");
    gestures.tap("pan_hitbox3");
  });
  at(144, [this] { gestures.carry("pan_move", {.target = "pan_target"}); });
  at(145, [this] { gestures.tilt(kTipToEmpty); });
  soundAt(169, restarted("Tan"));
  winAt(181);
}

void OnionFrying::meltButter() {
  // Frame 6 may be entered afresh, so the count starts over here and not just in the member's
  // initialiser.
  melted_ = 1;
  // Starting from 1, the oil needs 24 steps to reach frame 25; at five moves a step that is 120
  // moves of the butter.
  gestures.stir({.zone = "pan_spread_oil",
                 .tool = "butter_anim",
                 .box = "oil_zone",
                 .movesPerStep = kRubsPerMelt,
                 .advance = Advance::Nothing,
                 .eachStep = [this] {
                   child("pan_oil").gotoAndStop(++melted_);
                   child("butter_anim").nextFrame();
                   // The count grows by one a step, so it meets kMelted exactly. The stir advances
                   // nothing by itself, so it has to be finished from here.
                   if (melted_ == kMelted) gestures.finish();
                 }});
}

}  // namespace ladle
