#include <gtest/gtest.h>

#include <vector>

#include "scenes/pasta/shells/balance_game.h"

namespace ladle {
namespace {

constexpr double kFrame = 1.0 / 30;

/// The bar of the oven game: red ends, green middle, the marker 40 wide at the start.
const BalanceGame::Zones kBar{{-320, -24, 120, 48}, {200, -24, 120, 48}, {-70, -24, 140, 48}, {-20, -24, 40, 48}};

/// Random numbers that come round again and again.
auto draws(std::vector<double> values) {
  return [values, next = std::size_t{0}]() mutable { return values[next++ % values.size()]; };
}

TEST(BalanceGame, TiltSpeedStartsBeyondTwentyDegreesAndStopsAtSeven) {
  struct Case {
    int degrees;
    double speed;
  };
  for (const Case& c : {Case{0, 0}, Case{19, 0}, Case{20, 0}, Case{-20, 0}, Case{21, -0.1}, Case{-21, 0.1},
                        Case{90, -7}, Case{120, -7}, Case{-150, 7}}) {
    EXPECT_DOUBLE_EQ(BalanceGame::speedFor(c.degrees), c.speed) << c.degrees;
  }
}

TEST(BalanceGame, TheDriftPointsAwayFromTheStartAfterItsFirstDraw) {
  // The first draw: 2 + round(0.2) = 2 units, kept rightwards by a draw under 0.5.
  BalanceGame game(kBar, draws({0.2, 0.3}));
  game.step(kFrame);
  EXPECT_DOUBLE_EQ(game.x(), -18);
  // Steer left of the start: the next draw, a second later, drifts further left.
  game.tilt(50);
  for (int frame = 0; frame < 35; ++frame) game.step(kFrame);
  ASSERT_TRUE(game.leftOfStart());
  game.tilt(0);
  const double before = game.x();
  game.step(kFrame);
  EXPECT_DOUBLE_EQ(game.x() - before, -2);
}

TEST(BalanceGame, GreenTimeBakesAndRedSpoilsEvenOverGreen) {
  BalanceGame steady(kBar, draws({0.2, 0.3}));
  int frames = 0;
  BalanceGame::Outcome outcome{};
  // Steering against the drift each frame keeps the marker on green.
  do {
    steady.tilt(steady.leftOfStart() ? -40 : 40);
    outcome = steady.step(kFrame);
  } while (outcome == BalanceGame::Outcome::Playing && ++frames < 1000);
  EXPECT_EQ(outcome, BalanceGame::Outcome::Baked);
  EXPECT_NEAR(frames, 14 * 30, 2);

  // A marker wide enough to touch red and green at once is spoilt.
  BalanceGame::Zones wide = kBar;
  wide.indicator = {-80, -24, 140, 48};
  BalanceGame touching(wide, draws({0.2, 0.3}));
  touching.tilt(-90);
  EXPECT_EQ(touching.step(kFrame), BalanceGame::Outcome::Playing);
  for (int frame = 0; frame < 20 && outcome != BalanceGame::Outcome::Spoilt; ++frame) outcome = touching.step(kFrame);
  EXPECT_EQ(outcome, BalanceGame::Outcome::Spoilt);
}

TEST(BalanceGame, LeavingGreenForAmberIsNoticedOnce) {
  BalanceGame game(kBar, draws({0.9, 0.9}));  // 3 units a frame, leftwards
  int noticed = 0;
  for (int frame = 0; frame < 40; ++frame) {
    if (game.step(kFrame) != BalanceGame::Outcome::Playing) break;
    noticed += game.justLeftGreen();
  }
  EXPECT_EQ(noticed, 1);
}

TEST(BalanceGame, HeatRunsFromTheLeftRedZoneToTheRightOne) {
  // Leftwards at 3 units a frame from the middle: the heat falls steadily until red is touched, and never below 0.
  BalanceGame game(kBar, draws({0.9, 0.9}));
  EXPECT_DOUBLE_EQ(game.heat(), 0.5);
  game.step(kFrame);
  EXPECT_DOUBLE_EQ(game.heat(), (-23.0 + 200) / 360);
  while (game.step(kFrame) == BalanceGame::Outcome::Playing) {
  }
  EXPECT_NEAR(game.heat(), 0, 3.0 / 360);
  EXPECT_GE(game.heat(), 0);
}

}  // namespace
}  // namespace ladle
