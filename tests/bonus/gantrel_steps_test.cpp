/*
 * Tests the crosshair, pan and grating steps on small clips laid out in YAML, driven by simulated
 * presses, moves and frame ticks. The fixture puts a step clip inside a holder; a test then builds
 * a step object on the fixture's game and starts it by passing the holder to play. A step reports
 * over the game's bus: the fixture counts progress events in ticks and joins the payloads of menu
 * events in ends, so "add" means the step has ended once. Expected positions, frames and counts
 * follow from the numbers in the YAML.
 */
#include <map>
#include <string>

#include "bonus/gantrel/crosshair_step.h"
#include "bonus/gantrel/grating_step.h"
#include "bonus/gantrel/pan_step.h"
#include "display/library/library.h"
#include "framework/bus.h"
#include "play_of.h"
#include "shell/tip.h"
#include "support/on_display.h"

namespace ladle {
namespace {

/// The pizza game's steps on clips of their own: a board with a 150 x 120 ingredient that has one place to roll to
/// and a waiting and a tapping hand, a pan of two places with eleven slices on the board, and a cheese of five rubs.
const std::map<std::string, std::string> kFiles{{"steps.yaml", R"(
line: {frames: 2, rests: true, layers: [{zone: [10, 10]}]}
marker: {frames: 5, once: true, layers: [{zone: [10, 10]}, {use: mark, name: miss, hidden: true}]}
mark: {layers: [{zone: [10, 10]}]}
ingredient: {frames: 7, rests: true, layers: [{zone: [0, 0, 150, 120]}]}
place_to_go: {layers: [{zone: [10, 10]}]}
cutting_kit:
  template: true
  layers:
    - {use: line, name: lineH, at: [640, 400]}
    - {use: line, name: lineV, at: [640, 400]}
    - {use: marker, name: hitDot}
    - {use: ingredient, name: prod, at: [500, 300]}
    - {use: mark, name: hdWait, hidden: true}
    - {use: tapping_hand, name: tip, hidden: true}
    - {use: aiming_ring, name: sight, hidden: true}
cutting:
  frames: 7
  rests: true
  layers:
    - {include: cutting_kit}
    - {use: place_to_go, name: here, at: [575, 360]}
tapping_hand: {frames: 30, labels: {down: 10, lifted: 26}, layers: [{zone: [10, 10]}]}
aiming_ring: {layers: [{zone: [10, 10]}, {use: mark, name: ready, hidden: true}]}
darting_cutting:
  frames: 7
  rests: true
  layers:
    - {include: cutting_kit}
    - {use: place_to_go, name: left, at: [275, 260]}
    - {use: place_to_go, name: right, at: [975, 560]}
darting:
  layers:
    - {use: ingredient, name: prod, at: [500, 300]}
    - {use: place_to_go, name: left, at: [275, 260]}
    - {use: place_to_go, name: right, at: [975, 560]}
slice: {layers: [{zone: [80, 80]}]}
hand: {layers: [{zone: [10, 10]}]}
place:
  frames: 10
  rests: true
  stops: [5, 10]
  layers:
    - {zone: [160, 160]}
    - {use: hand, name: hdDrag, frames: 1}
    - {use: hand, name: hdTap, frames: [5, 10]}
slow_place:
  frames: 60
  rests: true
  stops: [30, 60]
  labels: {turn: 30}
  layers:
    - {zone: [160, 160]}
    - {use: hand, name: hdDrag, frames: 1}
    - {use: hand, name: hdTap, frames: [30, 60]}
heap: {frames: 12, rests: true, layers: []}
frying: {frames: 55, rests: true, layers: [{include: frying_kitchen, with: {kind: place}}]}
slow_frying: {frames: 55, rests: true, layers: [{include: frying_kitchen, with: {kind: slow_place}}]}
frying_kitchen:
  template: true
  params: {kind: place}
  layers:
    - name: box
      at: [100, 0]
      layers:
        - {use: slice, name: s0, at: [0, 650]}
        - {use: slice, name: s1, at: [90, 650]}
        - {use: slice, name: s2, at: [180, 650]}
        - {use: slice, name: s3, at: [270, 650]}
        - {use: slice, name: s4, at: [360, 650]}
        - {use: slice, name: s5, at: [450, 650]}
        - {use: slice, name: s6, at: [540, 650]}
        - {use: slice, name: s7, at: [630, 650]}
        - {use: slice, name: s8, at: [720, 650]}
        - {use: slice, name: s9, at: [810, 650]}
        - {use: slice, name: s10, at: [900, 650]}
    - name: pan
      layers:
        - {use: $kind, name: p0, at: [700, 300]}
        - {use: $kind, name: p1, at: [950, 300]}
    - {use: heap, name: heap}
cheese: {frames: 5, rests: true, layers: []}
holder:
  params: {step: cutting}
  layers: [{use: $step, name: stepMC}]
)"}};

struct PizzaStep : testing::Test {
  PizzaStep() {
    // The classes must be bound before show creates a holder, so that its places and hands are
    // made as these types.
    library().bind<FlyPoint>("place_to_go");
    library().bind<TIP>("hand");
    game.bus().add(GameType::PROGRESS_STEP, hooks, [this](const BusEvent&) { ++ticks; });
    // Payloads are appended rather than assigned, so a step that ended twice would read "addadd"
    // and fail the comparisons with "add".
    game.bus().add(GameType::MENU_CHANGE, hooks, [this](const BusEvent& event) { ends += event.dataType; });
  }
  // Returns the step clip but keeps its holder in main, because play takes the holder. A further
  // call points main at the new holder and does not take the old one off the stage.
  Clip& show(const std::string& step) {
    main = &stage().add(createSymbol(Seed("holder", {{"step", step}})));
    return main->child("stepMC");
  }
  int played(std::string_view sound) {
    return static_cast<int>(std::ranges::count(display.machine.audio().played, sound));
  }

  // Declaration order is construction order: display takes its options from assets, so assets
  // comes first. Declared after game, hooks is destroyed before the game whose bus it listens to.
  const TestAssets assets{kFiles};
  OnDisplay display{assets.options()};
  PlayOf game{"gantrel"};
  Hooks hooks;
  Clip* main = nullptr;
  int ticks = 0;
  std::string ends;
};

TEST_F(PizzaStep, ACutNeedsTheLinesToCrossOnTheIngredientAndIsNotTakenWhileTheMarkerPlays) {
  Clip& board = show("cutting");
  CrosshairStep step(game, CrosshairStep::Pace::Wandering);
  step.play(*main);
  Clip& across = board.child("lineH");
  Clip& upDown = board.child("lineV");
  // Both lines are laid out at (640, 400). Starting the step puts one 400 to the left, at 240, and
  // the other 220 higher, at 180.
  EXPECT_NEAR(across.x(), 240, 2) << "the sideways line starts far to the left";
  EXPECT_NEAR(upDown.y(), 180, 2) << "and the other far above";
  EXPECT_EQ(across.currentFrame(), 2) << "the sideways line is held while the other sweeps";
  EXPECT_EQ(upDown.currentFrame(), 1);
  // The lines are held where the test wants them, then the press comes before they move again.
  const auto pressWithLinesAt = [&](double x, double y) {
    // Ten ticks let the five-frame marker of an earlier press play out, since a press during it is
    // ignored. They come before the lines are set because a tick moves the sweeping line. The tap
    // at (20, 20) is far from the food: the crossing decides, not the finger.
    display.runner.tick(10);
    across.setX(x);
    upDown.setY(y);
    display.tap({20, 20});
  };
  // The ingredient's corner is at (500, 300) and its size 150 x 120, so its right edge is at 650
  // and its bottom at 420. 651 is one unit outside, while a crossing exactly on both edges still
  // cuts.
  pressWithLinesAt(651, 400);
  EXPECT_EQ(ticks, 0) << "just right of the ingredient";
  EXPECT_EQ(played("Sfx_bubble"), 1);
  pressWithLinesAt(650, 420);
  EXPECT_EQ(ticks, 1) << "its right and bottom edges cut";
  EXPECT_EQ(played("Sfx_knife"), 1);
  EXPECT_EQ(board.currentFrame(), 2);
  EXPECT_EQ(board.child("prod").currentFrame(), 2);
  EXPECT_EQ(board.child("hitDot").position(), (Point{650, 420}));
  display.tap({20, 20});
  // The bubble sounds for a press that is taken, whether it cuts or not: one for the miss and one
  // for the cut make 2, so the third press added nothing.
  EXPECT_EQ(played("Sfx_bubble"), 2) << "a press while the marker plays is not even heard";
  EXPECT_EQ(ticks, 1);
  // With the first cut these five make six, the whole bar. (575, 360) is the middle of the
  // ingredient, 500 + 75 and 300 + 60, and also its one place to roll to, so it stays under the
  // crossing.
  for (int cut = 0; cut < 5; ++cut) pressWithLinesAt(575, 360);
  EXPECT_EQ(ticks, CrosshairStep::kTicks);
  EXPECT_EQ(ends, "add");
  step.dispose();
}

// A child who taps just as the hand's finger goes down cuts the food each time, the aiming ring glowing on it, on a
// board where the food keeps still and on one where it darts between two far places; between those taps the hand
// only waits, following the ring, and it taps on the ring. The one tap that may miss is the first, where the guide held
// at the start lies where the food never goes: it holds the other guide on the food.
TEST_F(PizzaStep, AChildWhoTapsAsTheHandsFingerGoesDownCutsTheIngredient) {
  struct Board {
    const char* symbol;
    CrosshairStep::Pace pace;
    // The most taps that may hold a guide instead of cutting on this board.
    int holdingTaps;
  };
  for (const Board& kind : {Board{"cutting", CrosshairStep::Pace::Wandering, 1},
                            Board{"darting_cutting", CrosshairStep::Pace::Darting, 0}}) {
    SCOPED_TRACE(kind.symbol);
    // The fixture lives through both boards, so the first one's results are cleared. An "add" left
    // in ends would stop the next loop before its first frame.
    ticks = 0;
    ends.clear();
    Clip& board = show(kind.symbol);
    CrosshairStep step(game, kind.pace);
    step.play(*main);
    const Clip& hand = board.child("tip");
    const Clip& waiting = board.child("hdWait");
    constexpr int kLongEnough = 6000;
    int taps = 0;
    int misses = 0;
    int hiddenWhileWaiting = 0;
    // The frame limit makes a hand that never comes fail the check on ends after the loop instead
    // of hanging the test.
    for (int frame = 0; frame < kLongEnough && ends.empty(); ++frame) {
      display.runner.tick(1);
      // The marker plays its five frames once, so standing on the last one means that no tap is
      // being answered.
      const bool resting = board.child("hitDot").onLastFrame();
      const Point ring = board.child("sight").position();
      ASSERT_FALSE(hand.visible() && waiting.visible()) << "one hand at a time";
      if (!hand.visible()) {
        // Counted because a tapping hand shown at every resting frame would pass the checks inside
        // this loop; the check after it needs at least one frame without it.
        hiddenWhileWaiting += resting ? 1 : 0;
        ASSERT_EQ(waiting.visible(), resting) << "a hand waits whenever no tap is being answered";
        if (resting) {
          EXPECT_EQ(waiting.position(), ring) << "the waiting hand follows the aiming ring";
        }
        continue;
      }
      ASSERT_TRUE(resting) << "the hand goes while a tap is being answered";
      EXPECT_EQ(hand.position(), ring) << "the tapping hand is on the aiming ring";
      if (hand.currentFrame() != hand.labelFrame("down")) continue;
      // The glow and the count are read before the tap, since the tap itself may change both.
      const bool glowing = board.find("sight.ready")->visible();
      const int before = ticks;
      display.tap({20, 20});
      ++taps;
      const bool cut = ticks > before;
      EXPECT_EQ(cut, glowing) << "tap " << taps << ": the ring glows just when the tap cuts";
      if (!cut) {
        ++misses;
        EXPECT_EQ(taps, 1) << "only the first tap may hold a guide instead of cutting";
        EXPECT_FALSE(board.find("hitDot.miss")->visible()) << "a guide held on the food brings no knife down";
      }
      EXPECT_FALSE(hand.visible() || waiting.visible()) << "gone as soon as the tap is taken";
    }
    EXPECT_EQ(ends, "add") << "copying the hand cut the ingredient through";
    EXPECT_EQ(ticks, CrosshairStep::kTicks);
    EXPECT_LE(misses, kind.holdingTaps);
    EXPECT_GT(hiddenWhileWaiting, 0) << "between the moments to tap, no tapping hand";
    step.dispose();
    main->remove();
  }
}

TEST_F(PizzaStep, TheDartingSalamiHeadsForTheOtherPlaceEveryFortyFiveFrames) {
  show("darting");
  CrosshairStep step(game, CrosshairStep::Pace::Darting);
  step.play(*main);
  Clip& salami = main->child("stepMC.prod");
  display.runner.tick(44);
  const Point first = salami.position();
  // The test does not assume which place comes first but reads it from the side of 500, the
  // starting x. If left came first, turns 1, 2 and 3 expect right, left and right.
  const bool leftFirst = first.x < 500;
  for (int turn = 1; turn <= 3; ++turn) {
    display.runner.tick(45);
    const bool left = (turn % 2 == 0) == leftFirst;
    // A place marks the middle of the food, and its corner lies 75 to the left and 60 above: (275,
    // 260) gives (200, 200), and (975, 560) gives (900, 500).
    EXPECT_NEAR(salami.x(), left ? 200 : 900, 40) << "turn " << turn;
    EXPECT_NEAR(salami.y(), left ? 200 : 500, 40) << "turn " << turn;
  }
}

TEST_F(PizzaStep, SlicesFryInFreePlacesOnlyAndElevenGatheredEndTheStep) {
  Clip& kitchen = show("frying");
  PanStep step(game);
  step.play(*main);
  display.runner.tick(60);
  ASSERT_EQ(kitchen.currentFrame(), PanStep::kReady);
  Clip& first = kitchen.child("pan.p0");
  Clip& second = kitchen.child("pan.p1");
  const auto carry = [&](int slice, Point to) {
    const std::string name = "s" + std::to_string(slice);
    // A slice starts inside box, but one that was sent back lies directly in the kitchen, so both
    // are searched.
    Clip* found = kitchen.find("box." + name);
    const Point from = (found ? *found : kitchen.child(name)).toStage({});
    display.runner.press(from.x, from.y);
    display.runner.tick(1);
    display.runner.move(to.x, to.y);
    display.runner.tick(1);
    display.runner.release(to.x, to.y);
    display.runner.tick(1);
  };
  carry(0, {700, 300});
  EXPECT_EQ(first.currentFrame(), 3) << "frying";
  carry(1, {700, 300});
  Clip* back = kitchen.find("s1");
  ASSERT_NE(back, nullptr);
  // The box stands at x 100 and s1 at 90 inside it, which makes 190 in the kitchen's own
  // coordinates.
  EXPECT_EQ(back->position(), (Point{190, 650})) << "a place still frying sends the slice back to the board";
  // A place stops on frames 5 and 10. Ten ticks from frame 3 would run past 5 without that stop;
  // the first tap sends it on to 10 and the second takes the slice out.
  display.runner.tick(10);
  EXPECT_EQ(first.currentFrame(), 5) << "waiting to be turned";
  display.tap({700, 300});
  display.runner.tick(10);
  ASSERT_TRUE(first.onLastFrame());
  display.tap({700, 300});
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(first.currentFrame(), 1) << "free for the next slice";
  EXPECT_EQ(kitchen.child("heap").currentFrame(), 2);
  // Slice 0 is done, so 1 to 10 make eleven, including the s1 sent back earlier. Five ticks are
  // enough from frame 3 to the stop on 5, and six from there to 10.
  for (int slice = 1; slice < 11; ++slice) {
    Clip& place = slice % 2 == 0 ? first : second;
    carry(slice, place.toStage({}));
    display.runner.tick(5);
    display.tap(place.toStage({}));
    display.runner.tick(6);
    display.tap(place.toStage({}));
  }
  EXPECT_EQ(ticks, PanStep::kTicks);
  EXPECT_EQ(ends, "add");
}

TEST_F(PizzaStep, ThePanShowsOneHandAtATimeOnTheNextThingToDo) {
  Clip& kitchen = show("slow_frying");
  PanStep step(game);
  step.play(*main);
  display.runner.tick(60);
  const auto shown = [&] {
    std::string hands;
    for (const char* place : {"p0", "p1"}) {
      for (const char* hand : {"hdDrag", "hdTap"}) {
        const Clip* hint = kitchen.child("pan").child(place).find(hand);
        // A hand is on its place just for its own frames, hdDrag on 1 and hdTap on 30 and 60, so
        // find may give null.
        if (hint && hint->visible()) hands += std::string(place) + "." + hand + " ";
      }
    }
    return hands;
  };
  EXPECT_EQ(shown(), "p0.hdDrag ") << "the first free place, not both";
  const Point slice = kitchen.child("box.s0").toStage({});
  display.runner.press(slice.x, slice.y);
  display.runner.tick(1);
  EXPECT_EQ(shown(), "") << "no hand while a slice is carried";
  display.runner.move(700, 300);
  display.runner.tick(1);
  display.runner.release(700, 300);
  display.runner.tick(1);
  EXPECT_EQ(shown(), "") << "no carry that the slice about to ask for its turn would cut short";
  // The tick after the drop leaves the place on frame 3, and 27 more bring it to its stop on 30.
  display.runner.tick(27);
  ASSERT_EQ(kitchen.child("pan.p0").currentFrame(), 30);
  EXPECT_EQ(shown(), "p0.hdTap ") << "a slice that asks to be turned comes first";
  display.tap({700, 300});
  display.runner.tick(1);
  EXPECT_EQ(shown(), "") << "and it will ask again before a carry could be copied";
  display.runner.tick(29);
  ASSERT_EQ(kitchen.child("pan.p0").currentFrame(), 60);
  display.tap({700, 300});
  display.runner.tick(1);
  EXPECT_EQ(shown(), "p0.hdDrag ") << "taken out, its place is the first free one again";
}

TEST_F(PizzaStep, OnlyRubsOfMoreThanTwelveGrateTheCheese) {
  Clip& cheese = show("cheese");
  GratingStep step(game);
  step.play(*main);
  display.runner.move(300, 300);
  display.runner.tick(1);
  const int first = ticks;
  display.runner.tick(20);
  EXPECT_EQ(ticks, first) << "a finger held still grates nothing";
  for (int i = 1; i <= 20; ++i) {
    // Each move goes 12 across and 12 up, about 17 in a straight line. Since it must not count,
    // the limit applies to each axis and not to the distance.
    display.runner.move(300 + 12 * i, 300 - 12 * i);
    display.runner.tick(1);
  }
  EXPECT_EQ(ticks, first) << "a rub of exactly 12 is too slow";
  for (int i = 0; i < 40 && ends.empty(); ++i) {
    display.runner.move(i % 2 == 0 ? 700 : 600, 300);
    display.runner.tick(1);
  }
  // Five frames need five rubs: four lead from frame 1 to frame 5, and one more is counted on the
  // last frame.
  EXPECT_EQ(ticks, cheese.totalFrames()) << "one rub for each frame, the last one too";
  EXPECT_EQ(ends, "add");
  EXPECT_GT(played("Sfx_polish2"), 0);
}

}  // namespace
}  // namespace ladle
