/*
 * Plays the step in three parts: meat is dropped in and cranked through, seasonings are shaken on,
 * and the bowl is mixed. Tables give the frames of the first two parts, and the constructor turns
 * them into handlers. Mixing does without gestures: they are ended on 360, then startMixing hangs
 * its own move hooks, and a completed stroke plays the timeline to its next stop.
 */
#include "scenes/dishes/burger/mince_scene.h"

#include <array>
#include <string>
#include <utility>

namespace ladle {
namespace {

constexpr int kMovesPerTurn = 3;
constexpr int kTipToPour = 20;

/// One piece of meat: where the bowl gives it, where the handle starts and stops turning.
struct Piece {
  int taken;
  int cranked;
  int through;
};
constexpr std::array<Piece, 3> kPieces{{{1, 4, 67}, {79, 81, 142}, {157, 159, 219}}};

/// One seasoning: the tap that opens it, and its pours, each from a shake to the frame where it stops. The last pour
/// stops where the next seasoning is opened, or where the mixing begins. Unused places are 0.
struct Seasoning {
  const char* jar;
  int opened;
  std::array<int, 5> pours;
  std::array<int, 4> stops;
};
// In the first row the pour begun on 267 stops on 273, while the one begun on 288 has no stop of
// its own and runs to 295, where hitbox2 is opened. The third row's last pour, from 356, ends on
// 360.
constexpr std::array<Seasoning, 3> kSeasonings{{
    {"hitbox1", 265, {267, 274, 281, 288}, {273, 280, 287}},
    {"hitbox2", 295, {297, 304, 311, 318}, {303, 310, 317}},
    {"hitbox3", 326, {329, 335, 342, 349, 356}, {334, 341, 348, 355}},
}};
constexpr int kMixingStops[] = {369, 377, 385};

}  // namespace

MinceScene::MinceScene(const Seed& seed) : Scene(seed) {
  for (const Piece& piece : kPieces) {
    // The second and third pieces silence the turning of the piece before, on 79 and 157; the
    // third's own is silenced on 236. The first has nothing before it.
    at(piece.taken, [this, first = piece.taken == 1] {
      if (!first) {
        sounds.once(restarted("Tan"));
        sounds.stop("Youzha1");
      }
      gestures.tap("bowl_hitbox", {.sound = restarted("take_meat")});
    });
    // The place in the table names the clip, so the first piece is meat1_move. The loop must go by
    // reference, or the pointer difference would mean nothing.
    at(piece.taken + 1, [this, number = &piece - kPieces.data() + 1] {
      gestures.carry("meat" + std::to_string(number) + "_move",
                     {.target = "mincer_input", .sound = restarted("ketchup")});
    });
    at(piece.cranked, [this] {
      gestures.stir(
          {.zone = "mincer_handle_hitbox", .movesPerStep = kMovesPerTurn, .loopInside = "Youzha1", .stepSound = "Ca"});
    });
    at(piece.through, [this] { gestures.finish(); });
  }
  at(236, [this] {
    sounds.once(restarted("Tan"));
    sounds.stop("Youzha1");
    child("pointer2").setVisible(false);
    gestures.tap("plate_ready_hitbox",
                 {.playsOn = false, .then = [this] {
                    child("pointer1").setVisible(false);
                    child("pointer2").setVisible(true);
                    gestures.carry("plate_meat",
                                   {.target = "bowl_hitbox", .centred = false, .sound = restarted("plates")});
                  }});
  });
  at(237, [this] { gestures.tilt(kTipToPour); });
  for (const Seasoning& seasoning : kSeasonings) {
    const bool first = &seasoning == kSeasonings.data();
    at(seasoning.opened, [this, &seasoning, first] {
      if (first) sounds.once(restarted("ketchup"));
      sounds.stop("Dao");
      gestures.tap(seasoning.jar, {.sound = "Si"});
    });
    at(seasoning.opened + 1, [this] { gestures.shake(); });
    for (const int pour : seasoning.pours) {
      if (pour) soundAt(pour, "Dao");
    }
    for (const int last : seasoning.stops) {
      if (!last) continue;
      at(last, [this] {
        sounds.stop("Dao");
        stop();
      });
    }
  }
  at(360, [this] {
    sounds.stop("Dao");
    sounds.once(restarted("Tan"));
    gestures.end();
  });
  at(361, [this] { startMixing(); });
  // With the stop on 393 this makes five strokes, begun on 361, 369, 377, 385 and 393. The last
  // plays through to 401 and, as lastMove_ is set, brings up no further hint.
  stopAt({kMixingStops[0], kMixingStops[1], kMixingStops[2]});
  at(393, [this] {
    lastMove_ = true;
    stop();
  });
  at(401, [this] {
    // Cleared before the win is shown, so that a late move cannot play the scene on.
    mixing_.clear();
    stop();
    host().showWin();
  });
}

void MinceScene::startMixing() {
  stop();
  child("drag_left").setVisible(false);
  begunRight_ = begunLeft_ = lastMove_ = false;
  mixing_.on(child("drag_right.aa_0"), events::kMove, [this] { begunRight_ = true; });
  mixing_.on(child("drag_left.aa_0"), events::kMove, [this] { begunLeft_ = true; });
  mixing_.on(child("drag_right.aa"), events::kMove, [this] {
    // A stroke counts once the finger has moved over aa_0 and then aa. Taking the flag back here
    // keeps further moves over aa from counting until aa_0 is crossed again.
    if (!std::exchange(begunRight_, false)) return;
    stroke("drag_right", "drag_left");
  });
  mixing_.on(child("drag_left.aa"), events::kMove, [this] {
    if (!std::exchange(begunLeft_, false)) return;
    stroke("drag_left", "drag_right");
  });
}

void MinceScene::stroke(std::string_view done, std::string_view next) {
  child(done).setVisible(false);
  if (!lastMove_) child(next).setVisible(true);
  play();
  sounds.once("Ca");
}

}  // namespace ladle
