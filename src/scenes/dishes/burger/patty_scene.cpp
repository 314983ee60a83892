/*
 * Builds the stuffed patty as one run of frame handlers: two balls pressed, cheese grated, three
 * fillings tipped on, and the whole closed and shaped. Repeated work is driven by tables, the
 * grater and the cheese go through pickUp, and the shaping knob steps the timeline itself. Frame
 * 223 stops the scene and shows the win.
 */
#include "scenes/dishes/burger/patty_scene.h"

#include <array>

namespace ladle {
namespace {

constexpr int kMovesPerPress = 3;
constexpr int kMovesPerGrating = 35;
constexpr int kTipToPour = -20;

/// A ball of mince: where the bowl gives it, and where its pressing starts and ends.
struct Ball {
  int taken;
  const char* carried;
  int pressed;
  int flat;
};
constexpr std::array<Ball, 2> kBalls{{{1, "meat_ball1", 3, 24}, {38, "meat_ball2", 40, 61}}};

/// A plate of filling: where it is taken; it is carried on the next frame and tipped on the one after.
struct Filling {
  int taken;
  const char* plate;
  const char* carried;
};
constexpr std::array<Filling, 3> kFillings{{
    {139, "plate_beacon_hitbox", "plate_beacon_anim"},
    {155, "plate_onion_hitbox", "plate_onion_anim"},
    {172, "plate_parsley_hitbox", "plate_parsley_anim"},
}};

}  // namespace

PattyScene::PattyScene(const Seed& seed) : Scene(seed) {
  for (const Ball& ball : kBalls) {
    at(ball.taken, [this] { gestures.tap("bowl_hitbox", {.sound = "take_meat"}); });
    // The ball is captured by reference and read when the frame is reached; that holds because
    // kBalls is static and outlives the constructor.
    at(ball.taken + 1,
       [this, &ball] { gestures.carry(ball.carried, {.target = "paper1_hitbox", .sound = restarted("ketchup")}); });
    at(ball.pressed,
       [this] { gestures.stir({.zone = "paper1_hitbox", .movesPerStep = kMovesPerPress, .stepSound = "Ca"}); });
    at(ball.flat, [this, last = &ball == &kBalls.back()] {
      if (last) sounds.once(restarted("Tan"));
      gestures.finish();
    });
  }
  at(76, [this] { pickUp("grater_hitbox", "mc.grater", "paper2_hitbox", "pointer1", "pointer2"); });
  at(77, [this] { pickUp("cheese_hitbox", "cheese_move", "grater2_hitbox", "pointer3", "pointer4"); });
  at(78, [this] {
    gestures.stir({.zone = "slide_zone",
                   .tool = "cheese_anim",
                   .box = "grater_slide",
                   .movesPerStep = kMovesPerGrating,
                   .advance = Advance::PlayOn,
                   .stepSound = "gratingsound"});
  });
  // These stops cut the grating into five runs, from 78, 85, 93, 100 and 107. At 35 moves a step
  // that takes at least 175 moves, and the one stir set up on 78 serves until it is finished on
  // 120.
  stopAt({85, 93, 100, 107});
  at(120, [this] {
    gestures.finish();
    sounds.once(restarted("Tan"));
    sounds.stop("gratingsound");
  });
  for (const Filling& filling : kFillings) {
    at(filling.taken, [this, &filling] { gestures.tap(filling.plate, {.sound = restarted("plates")}); });
    at(filling.taken + 1,
       [this, &filling] { gestures.carry(filling.carried, {.target = "paper3_hitbox", .centred = false}); });
    at(filling.taken + 2, [this] { gestures.tilt(kTipToPour); });
  }
  soundAt(187, restarted("Tan"));
  at(197, [this] { gestures.tap("meatball3_hitbox"); });
  at(198, [this] { gestures.carry("meatball_anim", {.target = "paper4_hitbox", .sound = restarted("ketchup")}); });
  // A step of the knob moves the scene on one frame; the end on 223 lies 24 frames ahead.
  at(199,
     [this] { gestures.knob({.toLastFrame = true, .restsOn = 0, .sound = {}, .eachStep = [this] { nextFrame(); }}); });
  at(223, [this] {
    sounds.once(restarted("Tan"));
    stop();
    host().showWin();
  });
}

// Both the press and the carry happen on one frame, since the tap does not play on; the balls and
// fillings spend a frame on each. The hints swap at the press: waiting goes, carrying appears.
// Arguments are read then, so they must outlive this call.
void PattyScene::pickUp(std::string_view thing, std::string_view follower, std::string_view target,
                        std::string_view waiting, std::string_view carrying) {
  child(carrying).setVisible(false);
  gestures.tap(thing, {.playsOn = false, .then = [this, follower, target, waiting, carrying] {
                         child(waiting).setVisible(false);
                         child(carrying).setVisible(true);
                         sounds.once("plates");
                         gestures.carry(follower, {.target = target});
                       }});
}

}  // namespace ladle
