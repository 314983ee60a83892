/*
 * Advances the display's clock frame by frame and checks three ways of running code over time:
 * timers, tweens and tick players. They must act on the right frames, finish once, and fall silent
 * when their hooks are cleared, their clip is removed or a watched node goes.
 */
#include <gtest/gtest.h>

#include "display/clip.h"
#include "display/hooks.h"
#include "display/tick_player.h"
#include "support/on_display.h"

namespace ladle {
namespace {

constexpr Millis kFrame = 1000 / kFramesPerSecond;

TEST(Timers, FireOnTheVirtualClockAndEndWithTheirHooks) {
  OnDisplay display;
  std::vector<Millis> once;
  std::vector<Millis> repeated;
  auto hooks = std::make_unique<Hooks>();
  hooks->after(100, [&] { once.push_back(now()); });
  hooks->every(250, [&] { repeated.push_back(now()); });
  hooks->every(1, [] {});  // due more often than frames come: at most once a frame, and no pile-up
  display.runner.tick(kFramesPerSecond);
  EXPECT_EQ(once, (std::vector<Millis>{100}));
  // Due times stay multiples of 250 instead of counting from the last firing. With 30 frames a
  // second, 250 falls between two frames and is met at 266; the next is still 500, not 516 or
  // later.
  EXPECT_EQ(repeated, (std::vector<Millis>{266, 500, 766, 1000})) << "each on the first frame it is due";

  hooks->clear();
  display.runner.tick(kFramesPerSecond);
  EXPECT_EQ(repeated.size(), 4u);
}

TEST(Tweens, RunEvenlyThenFinishOnceAndStopWithTheirOwner) {
  OnDisplay display;
  auto& clip = stage().make<Clip>("hints/tap");
  std::vector<double> values;
  int finished = 0;
  clip.hooks().tween(
      1, 0, 300, [&](double alpha) { values.push_back(alpha); }, [&] { ++finished; });
  display.runner.tick(15);
  ASSERT_EQ(values.size(), 9u) << "one value a frame for 300 ms";
  // The first value comes one frame in, so it is already a ninth of the way down, about 0.89, and
  // not the starting 1.
  EXPECT_NEAR(values[0], 1 - 1.0 * kFrame / 300, 0.01);
  EXPECT_NEAR(values[4], 1 - 5.0 / 9, 0.01);
  EXPECT_EQ(values.back(), 0);
  EXPECT_EQ(finished, 1);

  values.clear();
  clip.hooks().tween(
      0, 1, 300, [&](double alpha) { values.push_back(alpha); }, [&] { ++finished; });
  display.runner.tick(3);
  // The tween hangs on the clip's hooks, so it ends here after three values, and its finishing
  // callback is not run.
  clip.remove();
  display.runner.tick(15);
  EXPECT_EQ(values.size(), 3u);
  EXPECT_EQ(finished, 1);
}

TEST(TickPlayers, PlayEachAgeOnceThenEndAndStopWhenAWatchedNodeGoes) {
  OnDisplay display;
  auto& moved = stage().make<Node>();
  auto& other = stage().make<Node>();
  TickPlayer player;
  std::vector<int> ages;
  int ended = 0;
  // Age 0 is laid inside play() and ages 1 to 3 take a tick each; the end callback follows once.
  player.play(
      {moved, other}, 4, [&](int age) { ages.push_back(age); }, [&] { ++ended; });
  EXPECT_EQ(ages, (std::vector<int>{0})) << "the first frame is laid at once";
  display.runner.tick(10);
  EXPECT_EQ(ages, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player.playing());

  // What ends one movement may begin the next on the same player.
  player.play(
      {moved}, 2, [&](int age) { ages.push_back(10 + age); },
      [&] { player.play({moved}, 2, [&](int age) { ages.push_back(20 + age); }); });
  // Ages 10 and 11 play, then the end callback starts 20 and 21. This needs the player to be done
  // with the first movement before it calls back.
  display.runner.tick(10);
  EXPECT_EQ(ages, (std::vector<int>{0, 1, 2, 3, 10, 11, 20, 21}));

  ages.clear();
  player.play(
      {moved, other}, 8, [&](int age) { ages.push_back(age); }, [&] { ++ended; });
  display.runner.tick(2);
  other.remove();
  display.runner.tick(10);
  EXPECT_EQ(ages, (std::vector<int>{0, 1, 2})) << "nothing is touched once a watched node has gone";
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player.playing());
}

}  // namespace
}  // namespace ladle
