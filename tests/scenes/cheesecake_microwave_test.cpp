/*
 * Checks the jar's step of the cheesecake: the lid that is rubbed open and the microwave that
 * heats what is inside. The fixture stops at the lid, where a test either rubs it move by move or
 * lets the player play on to the start button.
 */
#include <algorithm>

#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kCheesecake = 4;
constexpr int kJarStep = 4;  ///< the host's frame of the jar
constexpr int kLid = 2;
constexpr int kStart = 35;
constexpr int kStop = 75;

class CheesecakeMicrowave : public PlayingGame {
 protected:
  void SetUp() override {
    chooseDish(kCheesecake);
    player.playUntil([] { return hostFrame() == kJarStep; });
    player.waitUntil([] { return sceneFrame() == kLid; });
  }
  long played(std::string_view sound) { return std::ranges::count(machine.audio().played, sound); }
  bool playing() { return Player::find("main.stepMC.mc")->isPlaying(); }
  void moveTo(Point point) {
    runner.move(point.x, point.y);
    runner.tick();
  }
};

TEST_F(CheesecakeMicrowave, TheLidTurnsOnlyWhileTheFingerKeepsRubbing) {
  const Point lid = Player::pointOn(*Player::find("main.stepMC.mc.cap"));
  // Odd and even moves lie on opposite sides of the lid, so each call really moves the finger and
  // counts as one rub.
  const auto rub = [&](int move) { moveTo({lid.x + (move % 2 == 0 ? 8 : -8), lid.y}); };
  const long clicks = played("Ca");
  rub(1);
  EXPECT_EQ(played("Ca"), clicks + 1) << "the first move clicks";
  rub(2);
  EXPECT_FALSE(playing());
  EXPECT_EQ(sceneFrame(), kLid);
  rub(3);
  EXPECT_TRUE(playing()) << "every third move turns it";
  EXPECT_TRUE(Player::find("main.stepMC.mc.cap")->isPlaying());
  rub(4);
  EXPECT_FALSE(playing()) << "and the next stops it";
  // The clicks come twenty moves apart, at 1 and at 21, so moves 5 to 20 must stay silent.
  for (int move = 5; move <= 20; ++move) rub(move);
  EXPECT_EQ(played("Ca"), clicks + 1);
  rub(21);
  EXPECT_EQ(played("Ca"), clicks + 2) << "and again on the twenty-first";
}

TEST_F(CheesecakeMicrowave, TheMicrowaveHumsFromTheStartButtonToTheEndOfTheHeating) {
  player.playUntil([] { return sceneFrame() == kStart; });
  player.wait(2);
  EXPECT_EQ(played("oven_processing"), 0);
  player.tap("main.stepMC.mc.micro_but");
  EXPECT_EQ(played("oven_processing"), 1);
  // The list of started sounds cannot tell when the hum ends, so what is playing now is asked as
  // well.
  EXPECT_TRUE(std::ranges::count(machine.audio().playing(), "oven_processing"));
  player.waitUntil([] { return sceneFrame() == kStop; });
  EXPECT_FALSE(std::ranges::count(machine.audio().playing(), "oven_processing"));
  player.playUntil([] { return hostFrame() > kJarStep; });
}

}  // namespace
}  // namespace ladle
