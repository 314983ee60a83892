#include <algorithm>
#include <cmath>
#include <string>

#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kFirstPour = 6;
constexpr int kSecondPour = 55;
constexpr int kAfterFirstPour = 46;  ///< the frame after the label that ends the first pour
constexpr int kKneading = 99;
constexpr int kLastPress = 134;
constexpr int kDoughReady = 140;
constexpr double kInTheBand = 0.5;  ///< g sideways: enough to pour, not too much
constexpr int kWatchFrames = 15;
constexpr int kPourFrames = 6;
constexpr int kWholePour = 150;  ///< ticks, at a poured frame every 100 ms

/// One of the three pasta doughs, by its card on the menu.
struct Dough {
  const char* name;
  int card;
};

/// Brings a dish to a frame of its dough scene with the device level, and then holds the device as a test says.
class PastaDough : public PlayingGame {
 protected:
  void cookUntil(int card, int frame) {
    chooseDish(card);
    player.playUntil([frame] { return sceneFrame() == frame; });
    hold(0, 1);
  }
  /// Holds the device tipped sideways by `x` g for some frames.
  void hold(double x, int frames) {
    runner.accel({x, std::sqrt(1 - x * x), 0});
    for (int i = 0; i < frames; ++i) runner.tick();
  }
  bool sounds(const char* name) { return std::ranges::count(machine.audio().playing(), std::string(name)) > 0; }
  static int pourShows() { return Player::find("main.stepMC.mc.daomc")->currentFrame(); }
};

class DoughPours : public PastaDough, public testing::WithParamInterface<Dough> {};

// The flour pours only with the tablet tipped to the right, and the milk only to the left; levelling the tablet
// pauses a pour where it is, and tipping it again goes on from there.
TEST_P(DoughPours, PourTowardsTheirOwnSideAndPauseWhenLevelled) {
  cookUntil(GetParam().card, kFirstPour);
  hold(kInTheBand, kWatchFrames);
  EXPECT_EQ(sceneFrame(), kFirstPour) << "tipped the wrong way";
  EXPECT_FALSE(sounds("Dao"));

  hold(-kInTheBand, kPourFrames);
  const int poured = sceneFrame();
  EXPECT_GT(poured, kFirstPour);
  EXPECT_EQ(pourShows(), 2);
  EXPECT_TRUE(sounds("Dao"));

  hold(0, kWatchFrames);
  EXPECT_LE(sceneFrame(), poured + 1) << "a levelled tablet still pours";
  EXPECT_EQ(pourShows(), 1);
  EXPECT_FALSE(sounds("Dao"));

  const int paused = sceneFrame();
  hold(-kInTheBand, kPourFrames);
  EXPECT_GT(sceneFrame(), paused);
  // Tipped further than the band, it goes on pouring, right up to the end of the pour.
  hold(-0.9, kWholePour);
  EXPECT_GE(sceneFrame(), kAfterFirstPour);
  EXPECT_FALSE(sounds("Dao"));

  player.playUntil([] { return sceneFrame() == kSecondPour; });
  hold(0, 1);
  hold(-kInTheBand, kWatchFrames);
  EXPECT_EQ(sceneFrame(), kSecondPour) << "the milk poured the wrong way";
  hold(kInTheBand, kPourFrames);
  EXPECT_GT(sceneFrame(), kSecondPour);
  EXPECT_TRUE(sounds("Yeti"));
}

INSTANTIATE_TEST_SUITE_P(Doughs, DoughPours,
                         testing::Values(Dough{"noodles", 1}, Dough{"layered", 2}, Dough{"shells", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr int kShells = 3;

// Kneading takes the hands in turn: rubbing one hand only kneads once, and the press on the last stop ends the
// kneading without another knead sound.
TEST_F(PastaDough, KneadingNeedsBothHandsInTurn) {
  cookUntil(kShells, kKneading);
  player.wait(10);  // the hands come down
  machine.audio().played.clear();
  const Point left = Player::pointOn(*Player::find("main.stepMC.mc.mc_left.aa"));
  for (int i = 0; i < 10; ++i) {
    runner.move(left.x + (i % 2 ? 30 : -30), left.y);
    runner.tick();
  }
  player.wait(10);
  EXPECT_EQ(sceneFrame(), kKneading + 4);
  EXPECT_EQ(std::ranges::count(machine.audio().played, std::string("dough")), 1);
  EXPECT_FALSE(Player::sees("main.stepMC.mc.mc_left"));

  player.playUntil([] { return sceneFrame() == kLastPress; });
  player.wait(5);
  machine.audio().played.clear();
  player.playUntil([] { return sceneFrame() > kLastPress; });
  EXPECT_EQ(std::ranges::count(machine.audio().played, std::string("dough")), 0);
  // A moment's pause, and the dough is ready with the host's Next button.
  player.waitUntil([] { return sceneFrame() == kDoughReady; }, 30);
  EXPECT_TRUE(Player::sees("main.nextBtn"));
}

// The flour bag let go over the bowl stays in sight until the scene shows it tipping there: no frame shows neither.
TEST_F(PastaDough, ADroppedBagStaysInSightUntilTheSceneShowsItTipping) {
  cookUntil(1, 1);
  player.wait(10);  // the bag and the bowl come in
  const Ref<Clip> bag = Player::find("main.stepMC.mc.aa");
  ASSERT_TRUE(bag);
  const Point onBowl = Player::pointOn(*Player::find("main.stepMC.mc.hit"));
  player.press(Player::pointOn(*bag));
  runner.move(onBowl.x, onBowl.y);
  bool moved = false;
  for (int tick = 0; tick < 10 && !moved; ++tick) {
    runner.tick();
    moved = sceneFrame() > 1;
    EXPECT_TRUE(moved || Player::sees("main.stepMC.mc.aa")) << "neither the bag nor its tipping shows, tick " << tick;
  }
  EXPECT_TRUE(moved);
}

}  // namespace
}  // namespace ladle
