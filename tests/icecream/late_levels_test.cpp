#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "late_level.h"

namespace ladle::icecream {
namespace {

TEST_F(LateLevel, TheCreamIsPouredByCopyingTheTiltHintsAndTheSensorControlShowsOnlyMeanwhile) {
  start(8);
  EXPECT_TRUE(runtime().awaits(Movement::Tilt));
  int counted = 0;
  double progress = 0;
  bool gulped = false;
  long frame = 0;
  int hints = 0;
  player.onHint = [&](const Clip& hint) {
    if (++hints <= 4) shoot(std::string(hint.symbol()) + " @" + std::to_string(frame));
  };
  // The hint asks for one thing until it is done: to pour until the jug gulps, then to set it upright until it has
  // wound all the way back; a child who copies it pours in a few long pours.
  std::string asked;
  int asks = 0;
  player.onFrame = [&] {
    if (++frame % 25 == 0 && frame < 300) shoot("@" + std::to_string(frame));
    if (level->pro() >= 100 && frame % 10 == 0) shoot("final @" + std::to_string(frame));
    gulped = gulped || bg().currentFrame() > 75;
    if (level->pro() > progress && progress < 100) {
      ++counted, progress = level->pro();
      EXPECT_GT(level->mc().child("stream").currentFrame(), 40) << "the cream runs from the spout as it is poured";
    }
    const Clip* hint = player.hint();
    const std::string now = hint ? std::string(hint->symbol()) : asked;
    if (now == asked) return;
    ++asks;
    EXPECT_EQ(now, asks % 2 == 1 ? "tilt_right" : "tilt_left") << "ask " << asks;
    if (asks > 1) {
      EXPECT_EQ(bg().currentFrame() <= 2, now == "tilt_right") << "ask " << asks;
    }
    asked = now;
  };
  player.playUntil([this] { return windowOpen(); });
  player.onFrame = nullptr;
  saveSheet("level8.png");
  EXPECT_EQ(counted, 150);
  EXPECT_LE(asks, 5) << "three long pours empty the jug";
  EXPECT_TRUE(gulped) << "a long pour tires the jug, and setting it upright lets it pour again";
  EXPECT_TRUE(game().winLoad().showWellDone);
  EXPECT_TRUE(played("Sfx_cream"));
  EXPECT_FALSE(runtime().awaits(Movement::Tilt));
}

TEST_F(LateLevel, AJugHeldLevelOrTippedBackPoursNothing) {
  start(8);
  // The jug stands left of the bowl: tipping the device right (a negative reading) pours, tipping it left does not.
  for (const double lean : {-0.15, 0.0, 0.85}) {
    leanFor(lean, 90);
    EXPECT_EQ(level->pro(), 0) << "leaning " << lean;
  }
  leanFor(-0.85, 40);
  EXPECT_GT(level->pro(), 0);
}

TEST_F(LateLevel, TheJugNeverSinksIntoTheCounterAndItsShadowKeepsUnderIt) {
  start(8);
  // Points along the bottom of the jug as it is drawn, from its back heel to its front, and the middle of its belly.
  constexpr std::array<Point, 4> kBottom{{{-160, -14}, {-135, -4}, {-91, 0}, {-40, -2}}};
  constexpr Point kBelly{-91, -135};
  constexpr double kHalfJug = 100;
  const double counter = bg().toStage({-91, 0}).y;
  // Leant back on its heel (a positive reading), then tipped far over the bowl.
  for (const double lean : {0.85, -0.85}) {
    leanFor(lean, 40);
    for (const Point& bottom : kBottom) {
      EXPECT_LE(bg().toStage(bottom).y, counter + 1) << "leaning " << lean << ", at " << bottom.x;
    }
    EXPECT_NEAR(level->mc().child<Node>("jugShadow").stageBounds().centre().x, bg().toStage(kBelly).x, kHalfJug)
        << "leaning " << lean;
  }
}

TEST_F(LateLevel, TheTiltHintStaysLevelAndInPlaceWhicheverWayTheJugIsTurned) {
  start(8);
  // Where the hint stands on the stage, and how far its top is turned.
  const auto hintNow = [this] {
    const Node& hint = *level->mc().child<Node>("tiltHint").children().front();
    const Point at = hint.toStage({0, 0});
    const Point above = hint.toStage({0, -100});
    return std::pair{at, std::atan2(above.x - at.x, at.y - above.y) * 180 / std::numbers::pi};
  };
  const auto [upright, level] = hintNow();
  // Rocked right back on its heel, then tipped far over the bowl.
  for (const double lean : {0.85, -0.85}) {
    leanFor(lean, 40);
    ASSERT_GT(std::abs(bg().rotation()), 15) << "leaning " << lean;
    const auto [now, turned] = hintNow();
    EXPECT_NEAR(now.x, upright.x, 1) << "leaning " << lean;
    EXPECT_NEAR(now.y, upright.y, 1) << "leaning " << lean;
    EXPECT_NEAR(turned, level, 1) << "leaning " << lean;
  }
}

TEST_F(LateLevel, SkippingStopsAskingForTheTilt) {
  for (const int tilting : {8, 11}) {
    start(tilting);
    ASSERT_TRUE(runtime().awaits(Movement::Tilt)) << "level " << tilting;
    turn::run([&] {
      level->skip();
      level->setVisible(false);
    });
    player.wait(2);
    EXPECT_FALSE(runtime().awaits(Movement::Tilt)) << "level " << tilting;
  }
}

TEST_F(LateLevel, TheCreamIsWhippedByCopyingTheStirringHintsAndTheBowlIsCrowned) {
  start(9);
  int counted = 0;
  double progress = 0;
  long frame = 0;
  player.onHint = [&](const Clip& hint) { shoot(std::string(hint.symbol()) + " @" + std::to_string(frame)); };
  player.onFrame = [&] {
    if (++frame % 60 == 0) shoot("@" + std::to_string(frame));
    if (level->pro() > progress && progress < 100) ++counted, progress = level->pro();
  };
  player.playUntil([this] { return windowOpen(); });
  player.onFrame = nullptr;
  saveSheet("level9.png");
  EXPECT_EQ(counted, 199);
  EXPECT_TRUE(game().winLoad().showWellDone);
  EXPECT_TRUE(played("Sfx_mixer") && played("Sfx_bowlCap"));
}

TEST_F(LateLevel, TheIceCreamMixIsChurnedByCopyingTheTiltHintsAndTheSensorControlShowsOnlyMeanwhile) {
  start(11);
  EXPECT_TRUE(runtime().awaits(Movement::Tilt));
  int counted = 0;
  double progress = 0;
  long frame = 0;
  int hints = 0;
  player.onHint = [&](const Clip& hint) {
    if (++hints <= 4) shoot(std::string(hint.symbol()) + " @" + std::to_string(frame));
  };
  player.onFrame = [&] {
    if (++frame % 8 == 0 && progress < 100) shoot("@" + std::to_string(frame));
    if (level->pro() >= 100 && frame % 8 == 0) shoot("final @" + std::to_string(frame));
    // A jump of the reading and a steady fall can both count in one update.
    if (level->pro() > progress && progress < 100) {
      counted += static_cast<int>(std::lround((level->pro() - progress) / level->proStep()));
      progress = level->pro();
    }
  };
  player.playUntil([this] { return windowOpen(); });
  player.onFrame = nullptr;
  saveSheet("level11.png");
  EXPECT_EQ(counted, 50);
  EXPECT_EQ(swirl().child("mixPro").currentFrame(), 101) << "the mix has set";
  EXPECT_TRUE(game().winLoad().showWellDone);
  EXPECT_TRUE(played("Sfx_foam2"));
  EXPECT_FALSE(runtime().awaits(Movement::Tilt));
}

TEST_F(LateLevel, TheTiltAndStirLevelCountsNothingWhileStillAndATurnAsItGoes) {
  start(11);
  leanFor(0.5, 30);
  const double leaned = level->pro();
  leanFor(0.5, 60);
  EXPECT_EQ(level->pro(), leaned) << "held still, the mix does not churn";
  // One sudden change of the reading by more than 20 degrees is a step by itself, without a steady fall.
  const auto reading = [](int degrees) { return Reading{(degrees + 0.5) / 360, 0.75, 0}; };
  runner.accel(reading(234));
  player.wait(1);
  EXPECT_DOUBLE_EQ(level->pro(), leaned + 2);
  player.wait(3);
  // Turning slowly to the right, a degree an update, is a steady fall of the angle, and the mix turns with it.
  const double before = level->pro();
  for (int i = 1; i <= 10; ++i) {
    runner.accel(reading(234 - i));
    player.wait(1);
  }
  EXPECT_DOUBLE_EQ(level->pro(), before + 9 * 2);
  EXPECT_NEAR(std::remainder(swirl().rotation() - 224, 360), 0, 1e-9);
}

}  // namespace
}  // namespace ladle::icecream
