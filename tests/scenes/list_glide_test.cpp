/*
 * Checks how a bounded strip moves: a drag sets position and speed, and glide() then carries it on
 * while the speed runs down.
 */
#include <gtest/gtest.h>

#include "scenes/flow/list_glide.h"

namespace ladle {
namespace {

// The dish menu's strip: from -938.5 (the last cards in view) to 3.5 (the first).
constexpr double kLowest = -938.5;
constexpr double kHighest = 3.5;

TEST(ListGlide, NeverLeavesItsBoundsAndKeepsTheSpeedThatMovedIt) {
  ListGlide strip(kLowest, kHighest);
  strip.dragTo(strip.position() + 50);
  EXPECT_EQ(strip.position(), kHighest);
  EXPECT_EQ(strip.speed(), 0);
  strip.dragTo(strip.position() - 5000);
  EXPECT_EQ(strip.position(), kLowest);
  // The speed is the distance really covered, from 3.5 to -938.5, so -942 and not -5000.
  EXPECT_EQ(strip.speed(), kLowest - kHighest);
  strip.jumpTo(-877);
  EXPECT_EQ(strip.position(), -877);
}

TEST(ListGlide, AFastFlingMovesAtTheLimitAndSlowsTwiceAsHard) {
  struct Case {
    double speed;
    double moved;  // in the first frame
    double after;  // the speed after it
  };
  // Up to 100 the speed loses 10 a frame, above it 20: -150 moves 100 and leaves -130. At -4 it
  // stops at 0 and does not turn to 6.
  for (const Case& c : {Case{-150, -100, -130}, Case{-100, -100, -90}, Case{-4, -4, 0}, Case{130, 100, 110}}) {
    ListGlide strip(kLowest, kHighest);
    strip.jumpTo(-400);
    strip.dragTo(strip.position() + c.speed);
    const double before = strip.position();
    strip.glide();
    EXPECT_EQ(strip.position() - before, c.moved) << c.speed;
    EXPECT_EQ(strip.speed(), c.after) << c.speed;
  }
}

TEST(ListGlide, AListThatHitsABoundStaysThereWhileItsSpeedRunsOut) {
  ListGlide strip(kLowest, kHighest);
  strip.jumpTo(-930);
  // Leaves the strip at -938 with speed -8, so the first glide would overshoot the bound.
  strip.dragTo(strip.position() - 8);
  for (int frame = 0; frame < 3; ++frame) strip.glide();
  EXPECT_EQ(strip.position(), kLowest);
  EXPECT_EQ(strip.speed(), 0);
}

}  // namespace
}  // namespace ladle
