/*
 * Plays levels 0 to 7 of the game without a screen, first by copying their hints to the end, then
 * by scripted input that probes one rule at a time. The shared fixture skips forward to the level
 * a test needs, after which the test waits for the frame or part that shows the level is ready.
 * Input goes in through the player or straight through the runner, and the outcome is read back
 * from clip frames, visibility, alpha and the progress value. Clips answer over several updates,
 * so the waits between input and check are part of each scenario.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "display/runtime.h"
#include "icecream/levels/broke_eggs.h"
#include "icecream_fixture.h"

namespace ladle::icecream {
namespace {

// Helpers for reaching a level and reading it. They look the current level up again on every call,
// so they follow the game as it moves on, whereas a reference kept from part() stays with the
// level it came from.
struct Levels : IceCreamGame {
  /// Leaves the levels before it unfinished.
  void goToLevel(int index) {
    // Each pass skips one level and gets through the window after it. An index at or below the
    // current level does nothing, so this can only go forward.
    while (level() < index) {
      game().levelNow()->skip();
      passTheWindow();
    }
  }
  // The result of find() is dereferenced unchecked, so the path must exist in the current level.
  // Use shows() for a part that may not be there yet.
  Clip& part(const char* path) { return *game().levelNow()->mc().find(path); }
  bool shows(const char* path) {
    // A missing part counts as not shown, which lets a wait poll for it before it has arrived.
    const Clip* found = game().levelNow()->mc().find(path);
    return found && found->visible();
  }
  double progress() { return game().levelNow()->pro(); }
  /// Turns the finger round a point on the stage, a twelfth of the way a frame.
  void goRound(Point centre, double radius, int laps, bool clockwise) {
    // The end is inclusive: two laps are 25 moves, and the last one lands on the starting point
    // again, so another call can carry on from there without a jump.
    for (int i = 0; i <= 12 * laps; ++i) {
      // Stage y grows downward, so a rising angle goes from the right to the bottom, which is
      // clockwise as seen.
      const double angle = (clockwise ? 1 : -1) * 2 * std::numbers::pi * i / 12;
      // The path is flattened to an ellipse: a radius of 150 reaches 150 to the sides but only 60
      // up and down.
      runner.move(centre.x + radius * std::cos(angle), centre.y + radius * 0.4 * std::sin(angle));
      player.wait(1);
    }
  }
};

// Null when the current level has no egg. eggWaits() checks for that; the other callers
// dereference it and must be on level 2.
Clip* egg() { return Game::INS().levelNow()->mc().find("egg"); }
/// The egg waits for the knife on its frames 10 to 12.
bool eggWaits() { return egg() && egg()->currentFrame() >= 10 && egg()->currentFrame() <= 12; }

/// A quick stroke down over the egg, faster than a hint can be copied: a whole stroke between two frames.
void knock(Player& player, HeadlessRunner& runner) {
  // The qualified name is needed because the local egg already hides the function inside its own
  // initialiser.
  const Clip& egg = *icecream::egg();
  const Point top = egg.toStage({-200, -220});
  const Point below = egg.toStage({-200, 120});
  // No wait stands between the press and the move, so the whole stroke arrives at once. A wait
  // here would spread it over frames and make it a slow stroke, which does not count.
  player.press(top);
  runner.move(below.x, below.y);
  player.wait(1);
  player.release();
  // Gives the egg a few frames to answer, so that the caller's next eggWaits() sees the frame
  // after this knock.
  player.wait(3);
}

// Frames for the window between levels to come in over the finished level.
constexpr int kWindowArrives = 30;

TEST_F(Levels, EachIsPlayedByCopyingItsHints) {
  // Level 2 shows where such a number comes from: four eggs at three knocks each make 12 steps.
  const struct {
    int level;
    int steps;  // the progress steps that reach 100
  } levels[] = {{0, 10}, {1, 150}, {2, 12}, {3, 3}, {4, 39}, {5, 5}, {6, 199}, {7, 150}};
  long frame = 0;
  player.onHint = [&](const Clip& hint) { shoot(std::to_string(level()) + " " + std::string(hint.symbol())); };
  for (const auto& [index, steps] : levels) {
    ASSERT_EQ(level(), index);
    // Kept by reference so that the frame callback can tell when the game has moved to another
    // level, and so that the finished picture can still be checked under the window.
    MiniGame& playing = *game().levelNow();
    int counted = 0;
    double progress = 0;
    player.onFrame = [&] {
      if (++frame % 45 == 0) shoot(std::to_string(level()) + " @" + std::to_string(frame));
      // Progress is remembered only when it rises, so each rise counts once however many frames it
      // stays there. Reaching 100 ends the count.
      if (game().levelNow() == &playing && playing.pro() > progress && progress < 100)
        ++counted, progress = playing.pro();
    };
    // The egg level cannot be finished by copying, since its stroke must be quicker than that. It
    // is knocked whenever the egg waits, for at most sixty seconds' worth of frames.
    if (index == 2) {
      player.waitUntil(
          [&] {
            if (eggWaits()) knock(player, runner);
            return windowOpen();
          },
          60 * kFramesPerSecond);
    } else {
      player.playUntil([this] { return windowOpen(); });
    }
    // The callback refers to locals of this pass, so it must be dropped before they go out of
    // scope.
    player.onFrame = nullptr;
    saveSheet("level" + std::to_string(index) + ".png");
    // Emptied after saving, so that the next level's pictures start on a sheet of their own.
    sheet = {};
    EXPECT_EQ(counted, steps) << "level " << index;
    EXPECT_TRUE(played("Sfx_win"));
    EXPECT_TRUE(game().winLoad().showWellDone);
    // Under the arriving window the level keeps its finished picture, with no hint of its own showing through.
    player.wait(kWindowArrives);
    EXPECT_TRUE(playing.mc().onLastFrame()) << "level " << index;
    EXPECT_EQ(Player::hint(playing.mc()), nullptr) << "level " << index;
    passTheWindow();
  }
  for (const char* sound : {"Sfx_knife", "Sfx_shprich", "Sfx_crackEgg", "ketchup", "Sfx_drag", "Sfx_drop", "Sfx_sugar",
                            "Sfx_vanilla", "Sfx_lemon", "Sfx_bubble", "Sfx_mixer"})
    EXPECT_TRUE(played(sound)) << sound;
}

// The knife is lifted out of the finger in a few updates once it lifts.
constexpr int kKnifeLeaves = 4;

TEST_F(Levels, TheButterIsCutWithAKnifeInTheFingerThatGoesWhenItLifts) {
  // The held knife is not inside the level's clip but beside it, among the parent's children, so
  // it is searched for by symbol. Children that are not clips are passed over, and null means
  // there is no knife.
  const auto knife = [this]() -> const Node* {
    for (const auto& child : game().levelNow()->mc().parent()->children()) {
      const auto* clip = dynamic_cast<const Clip*>(child.get());
      if (clip && clip->symbol() == "held_knife") return clip;
    }
    return nullptr;
  };
  // Stops the test here, because the lines below dereference the result.
  ASSERT_NE(knife(), nullptr);
  EXPECT_FALSE(knife()->visible());
  player.press({600, 300});
  player.slideTo({620, 420});
  EXPECT_TRUE(knife()->visible());
  EXPECT_LT(distance(knife()->toStage({}), {620, 420}), 1) << "its edge where the finger is";
  player.release();
  player.wait(kKnifeLeaves);
  EXPECT_FALSE(knife()->visible());
}

TEST_F(Levels, HoldingTheHeatWithoutPauseOverheatsAndStopsTheMelting) {
  game().levelNow()->skip();
  passTheWindow();
  ASSERT_EQ(level(), 1);
  player.wait(20);
  player.press({682, 420});
  player.wait(200);
  const Clip& gauge = *&game().levelNow()->mc().child("heatPro");
  EXPECT_GT(gauge.currentFrame(), 80);
  // Sampled once the gauge is already past 80. The finger stays down for 30 more frames, so any
  // melting that still went on would show as a difference.
  const double held = game().levelNow()->pro();
  player.wait(30);
  EXPECT_EQ(game().levelNow()->pro(), held);
  player.release();
}

TEST_F(Levels, ASlowStrokeNeverCracksTheEgg) {
  for (int i = 0; i < 2; ++i) {
    game().levelNow()->skip();
    passTheWindow();
  }
  ASSERT_EQ(level(), 2);
  player.waitUntil([] { return egg()->currentFrame() == 10; });
  const Point top = egg()->toStage({-200, -220});
  // Three drags down the egg leave it on frame 10. The knock afterwards moves it to 11, which
  // proves that the egg was ready and that the drags failed by their manner, not their moment.
  for (int i = 0; i < 3; ++i) player.drag(top, {top.x, top.y + 340});
  EXPECT_EQ(game().levelNow()->pro(), 0);
  EXPECT_EQ(egg()->currentFrame(), 10);
  knock(player, runner);
  EXPECT_EQ(egg()->currentFrame(), 11);
}

// Two clips stand for one knife: "knife" is the one in the finger, shown by its alpha, and
// "knifeRest" is the one on the board, whose first and last frames both have it lying there.
TEST_F(Levels, TheKnifeLiesOnItsBoardUntilTheFingerMovesAndGoesBackWhileItKeepsStill) {
  goToLevel(2);
  player.waitUntil([] { return egg()->currentFrame() == 10; });
  player.wait(10);
  EXPECT_EQ(part("knife").alpha(), 0) << "nothing in the finger yet";
  EXPECT_EQ(part("knifeRest").currentFrame(), 1) << "still lying on the board";
  EXPECT_TRUE(egg()->child("hint").visible()) << "the stroke's hint while no hand is over the egg";
  const Point above = egg()->toStage({-200, -220});
  // A move without a press is enough to take the knife up, and it must not count as a knock.
  runner.move(above.x, above.y);
  player.wait(10);
  EXPECT_EQ(part("knife").alpha(), 1);
  EXPECT_GT(part("knifeRest").currentFrame(), 1) << "taken up from the board";
  EXPECT_FALSE(egg()->child("hint").visible()) << "the cook's hand is the one hand over the egg";
  EXPECT_EQ(game().levelNow()->pro(), 0) << "taking it up knocks nothing";
  // Ninety frames without a move send the knife back; a move of only 20 units afterwards fetches
  // it again.
  player.wait(90);
  EXPECT_EQ(part("knife").alpha(), 0);
  EXPECT_EQ(part("knifeRest").currentFrame(), part("knifeRest").totalFrames()) << "laid back on the board";
  EXPECT_TRUE(egg()->child("hint").visible()) << "the hint comes back with the knife on its board";
  runner.move(above.x, above.y + 20);
  player.wait(10);
  EXPECT_EQ(part("knife").alpha(), 1) << "taken up again";
}

TEST_F(Levels, TheKnockThatBreaksAnEggCarriesTheKnifeBackBeforeTheEggFallsOpen) {
  goToLevel(2);
  player.waitUntil([] { return egg()->currentFrame() == 10; });
  // The egg waits on frames 10, 11 and 12, one for each knock, so the third takes it past 13.
  for (int i = 0; i < 3; ++i) knock(player, runner);
  ASSERT_GT(egg()->currentFrame(), 13) << "broken";
  EXPECT_EQ(part("knife").alpha(), 0) << "the knife in the finger is the one carried back";
  EXPECT_GE(part("knifeRest").currentFrame(), 8);
  EXPECT_LE(part("knifeRest").currentFrame(), 14) << "carried back from the knock, and lying there";
  const Point above = egg()->toStage({-200, -220});
  player.press(above);
  player.wait(5);
  player.release();
  EXPECT_EQ(part("knife").alpha(), 0) << "a press while the egg opens leaves the knife on its board";
}

/// The eggs still in the basket, as the child sees them.
int eggsInBasket() {
  const auto& parts = Game::INS().levelNow()->mc().child("basket").children();
  // The eggs share the name "kept", so they are counted over the children. An egg that has been
  // taken stays in the list but is hidden.
  return static_cast<int>(
      std::ranges::count_if(parts, [](const auto& part) { return part->name() == "kept" && part->visible(); }));
}

TEST_F(Levels, TheBasketHoldsOneEggFewerForEachEggOnTheRimAndIsEmptyAtTheEnd) {
  for (int i = 0; i < 2; ++i) {
    game().levelNow()->skip();
    passTheWindow();
  }
  ASSERT_EQ(level(), 2);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    player.waitUntil([] { return egg()->currentFrame() == 10; });
    // Read when the egg is already on the rim, so the first of the four has left the basket and
    // the count starts at 3.
    seen.push_back(eggsInBasket());
    while (eggWaits()) knock(player, runner);
  }
  EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0}));
  player.waitUntil([this] { return windowOpen(); });
  EXPECT_EQ(eggsInBasket(), 0);
}

TEST_F(Levels, TheSpoonPoursOnlyOverTheBowlAndDropsWhenItStraysFromTheSpot) {
  goToLevel(3);
  // The shown lead marks the moment when the spoon is waiting to be picked up, so both tries below
  // begin with this wait.
  player.waitUntil([this] { return shows("lead"); });
  const Point spoon = part("spoon").toStage({});
  const Point far{spoon.x + 400, spoon.y - 200};
  player.press(spoon);
  EXPECT_TRUE(part("mskSpoon").visible());
  player.slideTo(far);
  player.wait(20);
  // Checked with the finger still down: it is the distance that drops the spoon, not the release.
  EXPECT_FALSE(part("mskSpoon").visible()) << "a spoon far from the spot is dropped";
  player.release();

  player.waitUntil([this] { return shows("lead"); });
  player.press(spoon);
  // Only 40 units to the side and then let go, too short a way to reach the bowl. The spoon must
  // still be full, which is its frame 1.
  player.slideTo({spoon.x - 40, spoon.y});
  player.release();
  EXPECT_EQ(progress(), 0) << "let go away from the bowl";
  EXPECT_EQ(part("spoon").currentFrame(), 1);
}

TEST_F(Levels, TheEmptySpoonRefillsLevelAndFiveHundredToTheRightOfWhereItWaits) {
  goToLevel(3);
  player.waitUntil([this] { return shows("lead"); });
  player.wait(60);  // settled in its saucer
  // Taken after the spoon has settled, because the refill point and the return are both measured
  // from here.
  const Point start = part("spoon").position();
  player.playUntil([this] { return progress() > 0; });
  // The wait above ends on the frame the sugar lands, when the finger may still be down.
  player.release();
  ASSERT_EQ(part("spoon").currentFrame(), 2);
  double farthest = 0;
  player.waitUntil([&] {
    const Clip& spoon = part("spoon");
    // Recorded before the frame is tested, so the position at which the spoon turns full is
    // included in the farthest one.
    farthest = std::max(farthest, spoon.x());
    return spoon.currentFrame() == 1;
  });
  const double refillX = start.x + 500;
  EXPECT_LT(std::abs(part("spoon").x() - refillX), 10) << "full again once over the refill point";
  EXPECT_LE(farthest, refillX);
  player.waitUntil([&] { return std::abs(part("spoon").x() - start.x) < 1; });
  EXPECT_NEAR(part("spoon").y(), start.y, 1) << "back to where it waits";
}

// The spot may circle the bowl for good once it heads home: the hint must still say when to let go, so that copying
// it pours every spoonful soon, and each heap that lands stays in the bowl.
TEST_F(Levels, CopyingTheSpoonHintPoursEachSpoonfulSoonAndTheHeapStays) {
  constexpr int kLongestHold = 10 * kFramesPerSecond;
  goToLevel(3);
  int holds = 0;
  int held = 0;
  int longest = 0;
  player.onFrame = [&] {
    // Once the last spoonful has landed nothing more is counted or checked, so the level's ending
    // cannot add a hold.
    if (windowOpen() || progress() >= 100) return;
    if (shows("mskSpoon")) {
      // The first frame of a hold also raises holds: held goes from 0 to 1 as holds goes up by
      // one, and later frames add only to held.
      held += held == 0 ? (++holds, 1) : 1;
      longest = std::max(longest, held);
    } else {
      held = 0;
    }
    // Progress of 0, one third and two thirds gives frames 1, 2 and 3. This is checked every
    // frame, so a heap that vanished after landing would be noticed.
    EXPECT_EQ(part("bowl.sugarIn").currentFrame(), 1 + std::lround(progress() * 3 / 100));
  };
  player.playUntil([this] { return windowOpen(); });
  player.onFrame = nullptr;
  EXPECT_EQ(holds, 3) << "every spoonful the hint leads to is poured";
  EXPECT_LT(longest, kLongestHold);
}

TEST_F(Levels, TheDeviceIsAskedToShakeOrPinchOnlyWhileTheLevelWaitsForIt) {
  goToLevel(4);
  player.wait(2);
  EXPECT_TRUE(runtime().awaits(Movement::Shake));
  EXPECT_FALSE(runtime().awaits(Movement::Pinch));
  game().levelNow()->skip();
  // The level is still on show for a while after being skipped, so the request is checked only
  // once it is hidden.
  player.waitUntil([this] { return !game().levelNow()->visible(); });
  player.wait(1);
  EXPECT_FALSE(runtime().awaits(Movement::Shake)) << "not over the window";
  passTheWindow();
  ASSERT_EQ(level(), 5);
  EXPECT_FALSE(runtime().awaits(Movement::Pinch)) << "the lemon is still coming";
  player.waitUntil([this] { return shows("lemon.pinchHint"); });
  EXPECT_TRUE(runtime().awaits(Movement::Pinch));
  // A scale below 1 is an inward pinch and one above 1 is outward.
  runner.pinch(0.95);
  player.wait(2);
  EXPECT_FALSE(runtime().awaits(Movement::Pinch)) << "pinched: now the lemon waits for a press";
  EXPECT_TRUE(part("lemon.holdHint").visible());
}

// Frame 15 is the lemon at rest and later frames are the squeeze. The same press is tried before
// any pinch, after an inward one and after an outward one, so only the pinch can explain the
// difference.
TEST_F(Levels, AnInwardPinchLetsAPressSqueezeUntilThePinchGoesOutward) {
  goToLevel(5);
  player.waitUntil([this] { return shows("lemon.pinchHint"); });
  const Point lemon = part("lemon").toStage({});
  player.press(lemon);
  player.wait(3);
  EXPECT_EQ(part("lemon").currentFrame(), 15) << "a press alone does not squeeze";
  player.release();
  runner.pinch(0.95);
  player.press(lemon);
  player.wait(3);
  EXPECT_GT(part("lemon").currentFrame(), 15);
  player.release();
  // The lemon springs back after the release; without this wait the last check could meet it still
  // squeezed.
  player.waitUntil([this] { return part("lemon").currentFrame() == 15; });
  runner.pinch(1.05);
  player.press(lemon);
  player.wait(5);
  EXPECT_EQ(part("lemon").currentFrame(), 15);
  player.release();
}

TEST_F(Levels, OnlyAClockwiseStirWithTheFingerDownMixes) {
  goToLevel(6);
  player.waitUntil([this] { return game().levelNow()->mc().currentFrame() == 30; });
  const Point centre = part("mixer").toStage({});
  // Places the finger where goRound() begins, at angle 0, so that the first move of the circle is
  // not a jump.
  runner.move(centre.x + 150, centre.y);
  goRound(centre, 150, 2, true);
  EXPECT_EQ(progress(), 0) << "the finger is not down";
  player.press({centre.x + 150, centre.y});
  // Ends at its starting point with the finger still down, so the clockwise run after it differs
  // in direction alone.
  goRound(centre, 150, 2, false);
  EXPECT_EQ(progress(), 0) << "anticlockwise";
  goRound(centre, 150, 2, true);
  EXPECT_GT(progress(), 0);
  player.release();
}

}  // namespace
}  // namespace ladle::icecream
