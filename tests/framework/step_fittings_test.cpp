/*
 * Runs the parts a step is built from (progress bar, cuts, circles and arrow) against simulated
 * strokes and taps. The fixture binds each class to a symbol and places a step clip with the asked
 * gesture inside, which stops the step until the gesture is done. A finished gesture reports over
 * the bus or through a callback, and the tests read that from heard and circles, along with
 * whether the step plays on.
 */
#include <map>
#include <string>

#include "display/library/library.h"
#include "display/lines.h"
#include "framework/arrow.h"
#include "framework/base_cut.h"
#include "framework/bus.h"
#include "framework/circle_cut.h"
#include "framework/progress_bar.h"
#include "support/on_display.h"

namespace ladle {
namespace {

// The bound parts and the tests must use the same name, since each name has its own bus.
constexpr std::string_view kGame = "fittings";

/// A step clip of three frames, held on frame 1 by the gesture placed there.
const std::map<std::string, std::string> kFiles{{"parts.yaml", R"(
bar: {frames: 100, rests: true, layers: []}
point: {layers: [{zone: [80, 80]}]}
cross:
  layers:
    - {use: point, name: point_0, at: [100, 100]}
    - {use: point, name: point_1, at: [300, 100]}
    - {use: point, name: point_2, at: [500, 100]}
    - {use: point, name: point_3, at: [700, 100]}
round:
  layers:
    - {use: point, name: point_0, at: [600, 500]}
    - {use: point, name: point_1, at: [400, 600]}
    - {use: point, name: point_2, at: [200, 500]}
path: {frames: 4, rests: true, layers: [{zone: [0, 0, 200, 100], frames: 1-4}]}
along: {layers: [{use: path, name: path, at: [100, 300]}]}
arrow: {layers: [{zone: [100, 100]}]}
step:
  frames: 3
  rests: true
  layers:
    - {use: $gesture, name: gesture, frames: 2}
  params: {gesture: cross}
)"}};

struct Fittings : testing::Test {
  Fittings() {
    library().bind<ProgressBar>("bar", ProgressBarRules{.game = std::string(kGame)});
    library().bind<CutPoint>("point");
    library().bind<ArrowCut>("cross", CutRules{.game = std::string(kGame), .lineWidth = 5});
    library().bind<CircleCut>("round", CircleRules{.completed = [this](Node&) { ++circles; }});
    // The same class as round, but it follows the frames of a path clip instead of counting
    // points.
    library().bind<CircleCut>("along",
                              CircleRules{.form = CircleRules::Form::Path, .completed = [this](Node&) { ++circles; }});
    library().bind<Arrow>("arrow", std::string(kGame));
    bus().add(GameType::PROGRESS_STEP, hooks,
              [this](const BusEvent& event) { heard += event.dataType == "add" ? "+" : "."; });
  }
  static BusEventListener& bus() { return API::eventListener(kGame); }
  Clip& place(std::string_view gesture) {
    // The seed's value fills $gesture in the step symbol, in place of the default cross.
    Clip& step = stage().add(createSymbol(Seed("step", {{"gesture", std::string(gesture)}})));
    step.gotoAndPlay(2);  // the gesture comes as its clip plays on to it
    display.runner.tick(1);
    return step;
  }
  // Presses on the first point, moves through the others with a tick after each, and lifts at the
  // last. The list must hold at least one point.
  void stroke(std::initializer_list<Point> way) {
    auto point = way.begin();
    display.runner.press(point->x, point->y);
    for (++point; point != way.end(); ++point) {
      display.runner.move(point->x, point->y);
      display.runner.tick(1);
    }
    display.runner.release(way.end()[-1].x, way.end()[-1].y);
  }

  const TestAssets assets{kFiles};
  OnDisplay display{assets.options()};
  Hooks hooks;
  std::string heard;
  int circles = 0;
};

TEST_F(Fittings, TheBarMovesToItsShareAndFillsWhenAStepEndsWithAdd) {
  auto& bar = stage().add(createSymbol("bar"));
  auto& progress = dynamic_cast<ProgressBar&>(bar);
  progress.setCurrentStep(3);
  display.runner.tick(3);
  EXPECT_EQ(bar.currentFrame(), 1) << "no total yet";
  progress.setTotalStep(6);
  std::vector<int> frames;
  // The frame is the share of 100 rounded down: 1 of 6 gives 16, 4 of 6 gives 66, and 7 of 6 stays
  // at 100. The 101 ticks are more than the bar has frames, so it has arrived before it is read.
  for (int units = 1; units <= 7; ++units) {
    progress.setCurrentStep(units);
    display.runner.tick(101);
    frames.push_back(bar.currentFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{16, 33, 50, 66, 83, 100, 100}));
  progress.setTotalStep(7);
  progress.setCurrentStep(4);
  display.runner.tick(101);
  EXPECT_EQ(bar.currentFrame(), 57);
  bus().send(GameType::MENU_CHANGE);
  EXPECT_EQ(progress.currentStep(), 4);
  bus().send(GameType::MENU_CHANGE, std::nullopt, "add");
  display.runner.tick(101);
  EXPECT_EQ(bar.currentFrame(), 100);
}

TEST_F(Fittings, ACutCountsItsPointsInOrderOverSeveralStrokes) {
  Clip& step = place("cross");
  EXPECT_FALSE(step.isPlaying());
  auto& cut = step.child<BaseCut>("gesture");
  int downs = 0;
  hooks.on(cut, BaseCut::CUT_DOWN, [&] { ++downs; });
  // Each point is a zone of 80 by 80 starting at y 100, so y 250 lies below it and the finger
  // leaves one point before it meets the next.
  stroke({{300, 100}, {300, 250}, {100, 100}, {100, 250}});  // point_1 first counts nothing, then point_0
  EXPECT_EQ(cut.passed(), 1);
  stroke({{100, 250}, {300, 100}, {300, 250}});
  EXPECT_EQ(cut.passed(), 2);
  // The last child holds the drawn line, which is empty once the finger lifts, although the points
  // passed still count.
  EXPECT_TRUE(cut.children().back().get() && dynamic_cast<Lines&>(*cut.children().back()).empty());
  stroke({{500, 100}, {500, 250}, {700, 100}, {700, 250}});
  EXPECT_EQ(heard, "+");
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(step.isPlaying());
}

TEST_F(Fittings, ACutTakenOffTheStageLosesItsProgress) {
  Clip& step = place("cross");
  auto& cut = step.child<BaseCut>("gesture");
  stroke({{100, 100}, {100, 250}, {300, 100}, {300, 250}});
  EXPECT_EQ(cut.passed(), 2);
  // Holding the detached clip in away keeps it alive, so cut stays valid while off the stage.
  Owned<Node> away = step.detach();
  EXPECT_EQ(cut.passed(), 0);
  stage().add(std::move(away));
  // With the count still at 2, these last two points would finish the cut. From 0 it waits for
  // point_0 again, so nothing is reported.
  stroke({{500, 100}, {500, 250}, {700, 100}, {700, 250}});
  EXPECT_EQ(heard, "");
}

TEST_F(Fittings, ACircleCountsItsPointsOrFollowsItsPathInOneStroke) {
  place("round");
  // Meets the three points in order, at 600, 400 and 200, with the finger outside them in between.
  stroke({{700, 500}, {600, 500}, {500, 600}, {400, 600}, {300, 560}, {200, 500}, {200, 400}});
  EXPECT_EQ(circles, 1);

  Clip& step = place("along");
  Clip& path = step.child("gesture.path");
  // The finger rests inside the path's zone, 100 to 300 across and 300 to 400 down. Without
  // moving, it carries the path one frame a tick, from 1 to 3 in two.
  display.runner.press(150, 350);
  display.runner.tick(2);
  EXPECT_EQ(path.currentFrame(), 3);
  display.runner.release(150, 350);
  EXPECT_EQ(path.currentFrame(), 1) << "lifting the finger starts the figure again";
  display.runner.press(150, 350);
  // Three ticks bring the path to its last frame, 4, but the circle is complete only one tick
  // later.
  display.runner.tick(3);
  EXPECT_EQ(circles, 1);
  display.runner.tick(1);
  EXPECT_EQ(circles, 2);
  EXPECT_FALSE(step.isPlaying()) << "the circle leaves playing on to its game";
}

TEST_F(Fittings, AnArrowCountsEachTapAndLetsItsClipPlay) {
  Clip& step = place("arrow");
  EXPECT_FALSE(step.isPlaying());
  // The gesture is placed without an offset, so its zone starts at 0, 0 and both taps land on it.
  display.tap({0, 0});
  display.tap({0, 0});
  EXPECT_EQ(heard, "++");
  EXPECT_TRUE(step.isPlaying());
}

}  // namespace
}  // namespace ladle
