#include <gtest/gtest.h>

#include "display/library/timeline.h"

namespace ladle {
namespace {

// A squash that plays over six ticks once in every thirty, two ticks late: the Play button dipping under the hint's
// tapping hand.
const Motion kSquashNowAndThen{
    .offset = {.scaleX = 1.08, .scaleY = 0.9}, .ticks = 6, .delay = 2, .every = 30, .easing = {Easing::Curve::Wave}};

TEST(Motions, ALoopWithARestPlaysOnceInItsTimeAndStandsStillBetween) {
  for (const int play : {0, 30, 60}) {
    EXPECT_DOUBLE_EQ(kSquashNowAndThen.looping(play + 2).scaleY, 1) << play;  // it sets out from where it rests
    EXPECT_DOUBLE_EQ(kSquashNowAndThen.looping(play + 5).scaleY, 0.9) << play;
    EXPECT_LT(kSquashNowAndThen.looping(play + 7).scaleY, 1) << play;
    for (int rest = play + 8; rest < play + 32; ++rest) EXPECT_DOUBLE_EQ(kSquashNowAndThen.looping(rest).scaleY, 1);
  }
  // Before its first play it rests too.
  EXPECT_DOUBLE_EQ(kSquashNowAndThen.looping(0).scaleX, 1);
}

TEST(Motions, ALoopWithoutARestNeverStandsStill) {
  Motion pulse = kSquashNowAndThen;
  pulse.every = 0;
  for (int age = 0; age < 30; ++age) {
    if ((age - pulse.delay) % pulse.ticks == 0) continue;  // where each play sets out from
    EXPECT_LT(pulse.looping(age).scaleY, 1) << age;
  }
}

}  // namespace
}  // namespace ladle
