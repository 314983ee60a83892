#include <string>

#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kDoughStep = 3;    ///< the host's frame of the spread cake's first step
constexpr int kFirstRub = 45;    ///< where the flour waits for the hand
constexpr int kSecondRub = 55;   ///< the next stop of the spreading
constexpr int kLongestRub = 60;  ///< moves, a tick each

class FlourSpreading : public PlayingGame {
 protected:
  void SetUp() override {
    chooseDish(6);
    player.playUntil([] { return hostFrame() == kDoughStep && sceneFrame() == kFirstRub; });
  }
  static bool sees(const char* child) { return Player::sees(std::string("main.stepMC.mc.") + child); }
  /// One stroke of the finger to the other side of the flour, and a frame.
  void rub() {
    runner.move(++strokes_ % 2 == 1 ? 700 : 580, 470);
    runner.tick();
  }

 private:
  int strokes_ = 0;
};

TEST_F(FlourSpreading, OneHandAtATimeTheHintsUntilTheFingerRubsThenTheChildsOwn) {
  EXPECT_TRUE(sees("tip"));
  EXPECT_FALSE(sees("hand1")) << "the hint alone shows how";

  runner.press(560, 470);
  runner.tick();
  EXPECT_TRUE(sees("tip")) << "a press alone has not begun the work";
  rub();
  EXPECT_TRUE(sees("hand1"));
  EXPECT_FALSE(sees("tip"));

  // The flour spreads on to the next stop while the finger stays down: the hint placed there keeps out of the way.
  for (int i = 0; i < kLongestRub && sceneFrame() != kSecondRub; ++i) rub();
  ASSERT_EQ(sceneFrame(), kSecondRub);
  EXPECT_TRUE(sees("hand1"));
  EXPECT_FALSE(sees("tip"));

  runner.release(700, 470);
  runner.tick();
  EXPECT_TRUE(sees("tip")) << "lifted, the finger is shown again what to do";
  EXPECT_FALSE(sees("hand1"));
}

}  // namespace
}  // namespace ladle
