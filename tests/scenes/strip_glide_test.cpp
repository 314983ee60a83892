/*
 * Checks a strip's motion without a scene: a drag moves it and sets its speed, and each glide then
 * coasts one frame.
 */
#include <gtest/gtest.h>

#include "scenes/flow/menu/strip_glide.h"

namespace ladle {
namespace {

TEST(StripGlide, NeverLeavesItsBoundsAndKeepsTheSpeedThatMovedIt) {
  StripGlide strip;
  strip.drag(50);
  EXPECT_EQ(strip.x(), StripGlide::kLeftX);
  EXPECT_EQ(strip.speed(), 0);
  // Speed is the distance really moved, so the bound cuts it well short of -5000.
  strip.drag(-5000);
  EXPECT_EQ(strip.x(), StripGlide::kRightX);
  EXPECT_EQ(strip.speed(), StripGlide::kRightX - StripGlide::kLeftX);
  strip.jumpTo(-877);
  EXPECT_EQ(strip.x(), -877);
}

TEST(StripGlide, AFastFlingMovesAtTheLimitAndSlowsTwiceAsHard) {
  struct Case {
    double speed;
    double moved;  // in the first frame
    double after;  // the speed after it
  };
  // At -150 the strip moves 100 and loses 20; at -100 it loses only 10, and -4 stops at 0 rather
  // than reversing.
  for (const Case& c : {Case{-150, -100, -130}, Case{-100, -100, -90}, Case{-4, -4, 0}, Case{130, 100, 110}}) {
    StripGlide strip;
    strip.jumpTo(-400);
    strip.drag(c.speed);
    // Read after the drag, which has already moved the strip itself.
    const double before = strip.x();
    strip.glide();
    EXPECT_EQ(strip.x() - before, c.moved) << c.speed;
    EXPECT_EQ(strip.speed(), c.after) << c.speed;
  }
}

TEST(StripGlide, AStripThatHitsABoundStaysThereWhileItsSpeedRunsOut) {
  StripGlide strip;
  strip.jumpTo(-930);
  strip.drag(-8);
  for (int frame = 0; frame < 3; ++frame) strip.glide();
  EXPECT_EQ(strip.x(), StripGlide::kRightX);
  EXPECT_EQ(strip.speed(), 0);
}

}  // namespace
}  // namespace ladle
