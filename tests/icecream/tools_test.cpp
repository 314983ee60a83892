/*
 * Checks the small parts that the levels are built from: distances and angles, the object pool,
 * progress counting and its bar, stir detection, the wandering spoon target, and the finger's
 * trail with its cut line. Most are created directly and stepped by calling their update by hand,
 * so the number of updates is exact. Some borrow a clip from the running game to act on.
 */
#include "icecream/cut_line_ctrl.h"
#include "icecream/cutter.h"
#include "icecream/gm.h"
#include "icecream/mix_circle.h"
#include "icecream/msk_spoon.h"
#include "icecream/pool.h"
#include "icecream_fixture.h"

namespace ladle::icecream {
namespace {

// Results are cut down to whole numbers, and angles grow anticlockwise with y pointing down. From
// (0,0) to (3,4) the line falls 53.13 degrees below the right, which is 306.87 and so 306.
TEST(GM, MeasuresWholeDistancesAndScreenDirections) {
  const struct {
    double x1, y1, x2, y2;
    int distance, direction;
  } cases[] = {
      {0, 0, 3, 4, 5, 306},    {0, 0, 1, 1, 1, 315},   {0, 0, 10, 0, 10, 0},         {0, 0, 0, -10, 10, 90},
      {0, 0, -10, 0, 10, 180}, {0, 0, 0, 10, 10, 270}, {0.9, 0.9, 3.9, 4.9, 5, 306}, {5, 5, 5, 5, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GM::pdis(c.x1, c.y1, c.x2, c.y2), c.distance) << c.x2 << "," << c.y2;
    EXPECT_EQ(GM::pdir(c.x1, c.y1, c.x2, c.y2), c.direction) << c.x2 << "," << c.y2;
  }
  // The sum of both differences, 3 + 4, not the straight distance of 5.
  EXPECT_EQ(GM::pdis2(1, 1, -2, 5), 7);
  EXPECT_EQ(GM::colorHex(255), 1);
  // 70 / 255 is 0.2745, kept to two decimals.
  EXPECT_EQ(GM::colorHex(70), 0.27);
}

struct Dough {
  virtual ~Dough() = default;
};
// A Dough by inheritance but of another class, which is just what the pool has to refuse.
struct Crust : Dough {};

TEST(Pool, ReusesItsOwnClassOnly) {
  Pool<Dough> pool;
  auto first = pool.fromPool();
  Dough* kept = first.get();
  pool.toPool(std::move(first));
  pool.toPool(std::make_unique<Crust>());
  EXPECT_EQ(pool.spares(), 1u);
  // The same address comes back, so the spare was reused and not made anew.
  EXPECT_EQ(pool.fromPool().get(), kept);
  pool.toPool(std::make_unique<Dough>());
  pool.free();
  EXPECT_EQ(pool.spares(), 0u);
}

using Tools = IceCreamGame;

TEST_F(Tools, ProgressNeverFallsBelowNothingAndFinishesOnlyWhenAsked) {
  MiniGame& level = *game().levelNow();
  level.setProStep(-30);
  level.proPlus();
  EXPECT_EQ(level.pro(), 0);
  EXPECT_EQ(game().levelPro().levelPro(), 0);
  level.setProStep(60);
  // Twice 60 is past full, yet false keeps the level from finishing. Only the plain call below
  // ends it.
  level.proPlus(false);
  level.proPlus(false);
  EXPECT_FALSE(level.mc().isPlaying() && level.mc().currentFrame() > 20);
  player.waitUntil([&] { return level.mc().currentFrame() == 20; });
  level.proPlus();
  player.waitUntil([this] { return windowOpen(); }, 200);
  EXPECT_TRUE(game().winLoad().showWellDone);
}

TEST_F(Tools, TheBarEasesToItsTargetAndStopsOnItsLastFrameBeyondFull) {
  Clip& bar = game().child("gui").child("proMc");
  LevelProCtrl ctrl(bar);
  ctrl.changeProStep(50);
  ctrl.proPlus();
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    ctrl.upd();
    frames.push_back(bar.currentFrame());
  }
  // These numbers fit a way from frame 1 to 151 with fractions dropped: 150/5 + 1 gives 32, 119/5
  // + 1 gives 56, 95/5 + 1 gives 76 and 75/5 + 1 gives 92.
  EXPECT_EQ(frames, (std::vector<int>{32, 56, 76, 92}));  // a fifth of the way and one frame more
  for (int i = 0; i < 3; ++i) ctrl.proPlus();
  for (int i = 0; i < 60; ++i) ctrl.upd();
  EXPECT_EQ(bar.currentFrame(), LevelProCtrl::kFrames);
}

// In the first case 199 only begins a run, and 198 and 197 count. The repeated 197 breaks it, 196
// begins again, 195 counts, and the rise to 196 breaks it once more: three calls.
TEST_F(Tools, StirringCountsFromTheSecondClockwiseStepInARow) {
  const struct {
    std::vector<int> angles;
    int threshold;
    int calls;
  } cases[] = {
      {{200, 199, 198, 197, 197, 196, 195, 196, 195}, 0, 3},
      {{340, 350, 0, 10, 20}, 3, 0},     // anticlockwise, across the right-hand direction
      {{15, 10, 5, 0, 355, 350}, 3, 2},  // clockwise: crossing the right-hand direction starts the count again
      {{100, 98, 96, 94, 92}, 3, 0},     // too slow for the threshold
  };
  for (const auto& [angles, threshold, expected] : cases) {
    int calls = 0;
    MixCircle stir(game(), [&] { ++calls; });
    for (const int angle : angles) stir.upd(angle, threshold);
    EXPECT_EQ(calls, expected) << angles.front();
    EXPECT_EQ(stir.dirLast(), angles.back());
  }
}

TEST_F(Tools, TheSpoonTargetWandersAndThenStopsAtTheBowl) {
  Clip& target = game().levelNow()->mc();
  MskSpoon spoon(target, 600, 450);
  EXPECT_FALSE(target.visible());
  spoon.visibleMc(true);
  // The target moves at random length of stay, so the loop ends when its speed reaches 0; the
  // limit only guards against it running on.
  for (int i = 0; i < 2000 && spoon.speed() > 0; ++i) spoon.upd();
  EXPECT_EQ(spoon.ttLevel(), 1000);
  EXPECT_EQ(spoon.speed(), 0);
  EXPECT_LT(GM::pdis(target.x(), target.y(), 600, 450), 10);
  spoon.reset();
  EXPECT_EQ(spoon.ttLevel(), 0);
}

TEST_F(Tools, ATrailShrinksAwayOnceLetGoAndACutCallsBackUntilLocked) {
  player.waitUntil([this] { return game().levelNow()->mc().currentFrame() == 20; });
  Cutter trail;
  // The drawn lines are handed to the game, while the trail goes on filling and emptying them.
  Lines& lines = game().add(trail.takeMc());
  Clip& line = game().levelNow()->mc().child("cutline");
  CutLineCtrl cut(trail);
  int calls = 0;
  cut.init(line, [&] { ++calls; });
  const Point top = line.toStage({0, -170});
  runner.press(top.x, top.y);
  trail.setPress(true);
  for (int y = 0; y <= 340; y += 40) {
    runner.move(top.x, top.y + y);
    // The trail goes first, so that the cut tests the point just reached.
    trail.upd();
    cut.upd();
  }
  ASSERT_GT(calls, 0);
  const int crossed = calls;
  cut.upd();
  EXPECT_EQ(calls, crossed + 1);  // on every update, until the level locks it
  cut.setLock(true);
  cut.upd();
  EXPECT_EQ(calls, crossed + 1);
  trail.setPress(false);
  // Once let go, the trail loses its points update by update and must be gone within twelve.
  for (int i = 0; i < 12 && !trail.arrWay().empty(); ++i) trail.upd();
  EXPECT_TRUE(trail.arrWay().empty());
  EXPECT_TRUE(lines.empty());
  trail.setPress(true);
  trail.upd();
  // A new press starts with one point, with nothing left from the old stroke.
  EXPECT_EQ(trail.arrWay().size(), 1u);
}

}  // namespace
}  // namespace ladle::icecream
