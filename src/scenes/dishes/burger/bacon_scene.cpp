/*
 * Hangs gestures and sounds on the frames of a timeline, registered together in the constructor
 * and run as playback reaches them. Eight pairs of tap and carry lay the rashers; after that come
 * the oven's swipes, its switch and two tray moves through carryTray. Frame 262 stops the scene
 * and asks the host for the next.
 */
#include "scenes/dishes/burger/bacon_scene.h"

#include <array>

namespace ladle {
namespace {

/// The frames where the plate gives the next rasher; it is carried on the frame after.
constexpr std::array kRashers{1, 16, 33, 51, 69, 86, 104, 122};

}  // namespace

BaconScene::BaconScene(const Seed& seed) : Scene(seed) {
  for (const int frame : kRashers) {
    at(frame, [this] { gestures.tap("plate_hitbox", {.sound = "take_meat"}); });
    at(frame + 1, [this] { gestures.carry("beacon_strip_current", {.target = "paper_sheet"}); });
  }
  for (const int frame : {140, 165, 261}) at(frame, [this] { gestures.swipe(); });
  at(141, [this] {
    sounds.once("oven_open");
    carryTray("stripes_ready", "Hit", "jar", "pointer_oven");
  });
  at(166, [this] {
    sounds.once("oven_close");
    gestures.tap("switch_hitbox", {.sound = restarted("mixer_on")});
  });
  at(167, [this] {
    sounds.once("oven_close");
    sounds.loop("oven_processing");
  });
  at(231, [this] {
    sounds.stop("oven_processing");
    sounds.once("warning_beep");
    gestures.swipe();
  });
  soundAt(232, "oven_open");
  soundAt(242, "jar");
  at(260, [this] { carryTray("tray_cooked", "tray_target", restarted("Tan"), "pointer_tray_target"); });
  at(262, [this] {
    sounds.once("oven_close");
    stop();
    host().showNext();
  });
}

// The tap does not play on, so the timeline stays put while the tray is carried by the gesture set
// up in its callback. The views are read at the tap, after this call has returned, so pass
// literals or other lasting text.
void BaconScene::carryTray(std::string_view tray, std::string_view target, Cue sound, std::string_view shownHint) {
  child(shownHint).setVisible(false);
  gestures.tap(tray, {.playsOn = false, .then = [this, tray, target, sound, shownHint] {
                        child(shownHint).setVisible(true);
                        child("pointer_tray").setVisible(false);
                        if (Clip* shadow = find("tray_shadow")) shadow->setVisible(false);
                        gestures.carry(tray, {.target = target, .sound = sound});
                      }});
}

}  // namespace ladle
