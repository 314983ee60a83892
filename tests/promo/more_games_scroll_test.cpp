#include <gtest/gtest.h>

#include <algorithm>

#include "promo/more_games/list_scroll.h"

namespace ladle {
namespace {

// A finger dragging up by `pixels` a frame for `frames` frames, then lifted, and the list left to glide to a stop.
struct Drag {
  int games;
  int pixels;
  int frames;
};

struct Travel {
  double lowest = ListScroll::kTopPosition;
  double highest = ListScroll::kTopPosition;
  double last = ListScroll::kTopPosition;
};

Travel drag(ListScroll& scroll, const Drag& how) {
  Travel travel;
  int y = 700;
  scroll.press(y);
  const auto note = [&] {
    travel.lowest = std::min(travel.lowest, scroll.position());
    travel.highest = std::max(travel.highest, scroll.position());
    travel.last = scroll.position();
  };
  for (int frame = 0; frame < how.frames; ++frame) {
    y -= how.pixels;
    scroll.frame(y);
    note();
  }
  scroll.release();
  for (int frame = 0; frame < 200; ++frame) {
    scroll.frame(y);
    note();
  }
  return travel;
}

TEST(MoreGamesScroll, DragsStopAtTheEndsOfTheList) {
  struct Case {
    Drag drag;
    double lowest, last;
  };
  // With 20 games the rows may rise up to 75 pixels past the end, where the last row's bottom meets the window's;
  // with 21 they stop there at once. Short lists hardly move, and six games not at all.
  for (const Case& c : {Case{{20, 40, 120}, -1408, -1333}, Case{{21, 40, 120}, -1461, -1461},
                        Case{{7, 40, 30}, 331, 331}, Case{{6, 40, 30}, 384, 384}}) {
    ListScroll scroll;
    scroll.setCount(c.drag.games);
    const Travel travel = drag(scroll, c.drag);
    EXPECT_GE(travel.lowest, c.lowest) << c.drag.games << " games";
    EXPECT_GE(travel.last, c.lowest) << c.drag.games << " games";
    EXPECT_LE(travel.last, c.last) << c.drag.games << " games";
    EXPECT_LE(travel.highest, ListScroll::kTopPosition) << c.drag.games << " games";
    // Dragging back down never takes the first row below its place.
    const Travel back = drag(scroll, {c.drag.games, -40, 120});
    EXPECT_DOUBLE_EQ(back.last, ListScroll::kTopPosition) << c.drag.games << " games";
    EXPECT_EQ(scroll.top(), 0);
  }
}

TEST(MoreGamesScroll, RowsAreRecycledTwoAtATimeAndShowTheGamesInView) {
  ListScroll scroll;
  scroll.setCount(20);
  int down = 0;
  scroll.recycle = [&](bool toBottom) { down += toBottom ? 1 : -1; };
  drag(scroll, {20, 40, 120});
  EXPECT_EQ(scroll.top(), 10);  // the pool of 11 shows games 10 to 19, and its last row is hidden
  EXPECT_EQ(down, 10);
  EXPECT_FALSE(scroll.downArrowShown());
  EXPECT_TRUE(scroll.upArrowShown());
}

TEST(MoreGamesScroll, AHeldArrowMovesThirtyTwoPixelsAFrameAndGlidesOnAfterwards) {
  ListScroll scroll;
  scroll.setCount(20);
  EXPECT_FALSE(scroll.upArrowShown());
  EXPECT_TRUE(scroll.downArrowShown());
  scroll.holdArrow(+1);
  scroll.frame(0);
  scroll.frame(0);
  EXPECT_DOUBLE_EQ(scroll.position(), ListScroll::kTopPosition - 64);
  scroll.release();
  scroll.frame(0);
  EXPECT_DOUBLE_EQ(scroll.position(), ListScroll::kTopPosition - 64 - 29);
  EXPECT_FALSE(scroll.dragging());
}

TEST(MoreGamesScroll, OnlyAMoveOfMoreThanThreePixelsMakesAPressADrag) {
  ListScroll scroll;
  scroll.setCount(20);
  scroll.press(400);
  scroll.frame(397);
  EXPECT_FALSE(scroll.dragging());
  scroll.frame(393);
  EXPECT_TRUE(scroll.dragging());
  scroll.release();
  EXPECT_FALSE(scroll.dragging());
}

}  // namespace
}  // namespace ladle
