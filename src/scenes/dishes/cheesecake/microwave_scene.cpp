/*
 * Ties each frame that waits for the child to one gesture, with the timeline playing in between.
 * The rubbing on frame 2 is told to advance nothing, so rubLid itself plays and stops the scene.
 * The processing sound loops from the button press of frame 35 until frame 75 stops it.
 */
#include "scenes/dishes/cheesecake/microwave_scene.h"

namespace ladle {
namespace {

constexpr int kMovesPerTurn = 3;
constexpr int kMovesPerClick = 20;  // the lid's click sounds on the first move and every twentieth after it

}  // namespace

MicrowaveScene::MicrowaveScene(const Seed& seed) : Scene(seed) {
  at(2, [this] {
    lidMoves_ = 0;
    // Starts full so that the first move clicks; the count is then 1 and reaches 20 again in time
    // for move 21.
    movesSinceClick_ = kMovesPerClick;
    gestures.stir({.zone = "cap", .advance = Advance::Nothing, .eachStep = [this] { rubLid(); }});
  });
  at(20, [this] { sounds.stop("Ca"); });
  for (const int frame : {25, 34, 76, 81}) {
    at(frame, [this, frame] {
      if (frame == 34 || frame == 76) sounds.once(restarted("Tan"));
      if (frame == 81) sounds.once("Jiqi");
      gestures.swipe({.sound = "oven_close"});
    });
  }
  at(26, [this] { carryJar(); });
  soundAt(27, "jar");
  at(35, [this] {
    gestures.tap("micro_but", {.sound = "oven_close", .then = [this] { sounds.loop("oven_processing"); }});
  });
  at(75, [this] {
    sounds.stop("oven_processing");
    gestures.tap("micro_but2", {.sound = "oven_close"});
  });
  at(77, [this] {
    sounds.once("jar");
    gestures.tap("banka");
  });
  nextAt(82);
}

void MicrowaveScene::rubLid() {
  Clip& lid = child("cap");
  // Moves 1 and 2 stop the lid, move 3 plays it and resets the count, and move 4 stops it again.
  if (++lidMoves_ == kMovesPerTurn) {
    lidMoves_ = 0;
    play();
    lid.play();
  } else {
    stop();
    lid.stop();
  }
  if (movesSinceClick_ == kMovesPerClick) {
    movesSinceClick_ = 0;
    sounds.once("Ca");
  }
  ++movesSinceClick_;
}

void MicrowaveScene::carryJar() {
  child("tip2").setVisible(false);
  gestures.tap("banka", {.playsOn = false, .then = [this] {
                           child("tip").setVisible(false);
                           child("tip2").setVisible(true);
                           gestures.carry("banka", {.target = "micro"});
                         }});
}

}  // namespace ladle
