/*
 * Checks the cream step of the cheesecake: scooping and tipping the spoon, rubbing the sugar jar
 * open, choosing a colour and dripping it in by tilting the device. The fixture plays on to the
 * frame a test needs and supplies single finger moves and tilts, after which the scene's frame
 * tells whether the gesture was accepted. The colour tests follow the choice out of the scene as
 * well, into clips made afresh. One test needs no game and asks whether the desktop's tilt control
 * can reach the range that drips.
 */
#include <algorithm>

#include "platform/virtual_sensor.h"
#include "shell/tool.h"
#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kCheesecake = 4;
constexpr int kCreamStep = 3;  ///< the host's frame of the cream
constexpr int kFirstPickUp = 2;
constexpr int kFirstDrop = 12;
constexpr int kJar = 191;
constexpr int kSpoonAfterJar = 231;
constexpr int kColourChoice = 331;
constexpr int kDrip = 340;
constexpr int kDripEnd = 380;
constexpr int kMixed = 405;
constexpr double kDripFrom = -1;  // g
constexpr double kDripTo = -0.7;

class CheesecakeCream : public PlayingGame {
 protected:
  void playTo(int frame) {
    chooseDish(kCheesecake);
    player.playUntil([frame] { return sceneFrame() == frame; });
    player.wait(2);
  }
  Clip& scene() { return *Player::find("main.stepMC.mc"); }
  long played(std::string_view sound) { return std::ranges::count(machine.audio().played, sound); }
  void moveTo(double x, double y) {
    runner.move(x, y);
    runner.tick();
  }
  void lean(double x) {
    // The second axis fills the reading up to a length of 1 g: for x = -0.7 it is the root of
    // 0.51, about 0.71. For -1.01 the remainder is negative, and the maximum with 0 keeps the root
    // from giving NaN.
    runner.accel({x, std::sqrt(std::max(0.0, 1 - x * x)), 0});
    runner.tick(3);
  }
};

TEST_F(CheesecakeCream, TheSpoonScoopsOnlyInsideTheHeapAndTipsOnlyOverTheBowl) {
  playTo(kFirstPickUp);
  // The cream cheese is taken strictly inside x 440 to 540 and y 350 to 550.
  for (const Point edge : {Point{440, 450}, Point{540, 450}, Point{490, 350}, Point{490, 550}, Point{300, 450}}) {
    // The first four points lie on the borders themselves, one for each side, so a comparison that
    // let the border in would fail. One unit further in, at 441, the spoon scoops.
    moveTo(edge.x, edge.y);
    EXPECT_EQ(sceneFrame(), kFirstPickUp) << edge.x << ", " << edge.y;
  }
  EXPECT_TRUE(Player::find("main.stepMC.mc.aa2")->stageBounds().contains({300, 450})) << "it follows the finger";
  moveTo(441, 450);
  EXPECT_GT(sceneFrame(), kFirstPickUp);
  EXPECT_EQ(played("ketchup"), 1);

  player.waitUntil([] { return sceneFrame() == kFirstDrop; });
  // Only the height is free: the spoon tips once it is 150 short of the bowl's middle, at any height.
  moveTo(730, 700);
  EXPECT_EQ(sceneFrame(), kFirstDrop);
  moveTo(731, 40);
  EXPECT_GT(sceneFrame(), kFirstDrop);
  EXPECT_EQ(played("ketchup"), 2);
}

TEST_F(CheesecakeCream, TwentyRubsOverTheSugarJarOpenItWithOneClick) {
  playTo(kJar);
  const Point lid = Player::pointOn(*Player::find("main.stepMC.mc.sugar_lid"));
  moveTo(40, 700);  // beside the jar nothing counts
  moveTo(60, 700);
  EXPECT_EQ(sceneFrame(), kJar);
  const long clicks = played("Ca");
  // The finger swings 10 to either side so that every call is a real move. Each rub is worth two
  // frames: 19 of them lead from 191 to 229, and the twentieth reaches 231.
  for (int move = 1; move <= 19; ++move) moveTo(lid.x + (move % 2 == 0 ? 10 : -10), lid.y);
  EXPECT_EQ(sceneFrame(), kJar + 2 * 19);
  EXPECT_EQ(played("Ca"), clicks);
  moveTo(lid.x, lid.y);
  EXPECT_EQ(sceneFrame(), kSpoonAfterJar);
  EXPECT_EQ(played("Ca"), clicks + 1);
  moveTo(lid.x + 10, lid.y);
  EXPECT_EQ(sceneFrame(), kSpoonAfterJar) << "the open jar takes no more rubs";
}

// The number that is kept and the frame of the chosen bottle follow different orders, as blue has
// 2 and 4 but yellow 3 and 3, so one cannot be worked out from the other.
struct Colour {
  const char* bottle;
  int pingID;
  int chosenFrame;  ///< of `colers`
};

class CheesecakeColour : public CheesecakeCream, public testing::WithParamInterface<Colour> {};

TEST_P(CheesecakeColour, TheChosenColourIsKeptAndShownInTheCream) {
  const Colour& colour = GetParam();
  playTo(kColourChoice);
  player.tap(std::string("main.stepMC.mc.select_colers.") + colour.bottle);
  EXPECT_EQ(Tool::pingID(), colour.pingID);
  EXPECT_EQ(Player::find("main.stepMC.mc.colers")->currentFrame(), colour.chosenFrame);
  player.waitUntil([] { return sceneFrame() == kDrip; });
  EXPECT_EQ(Player::find("main.stepMC.mc.drop_colers.inside_anim_drops")->currentFrame(), colour.pingID);
  player.playUntil([] { return sceneFrame() >= kMixed; });
  EXPECT_EQ(Player::find("main.stepMC.mc.mass")->currentFrame(), colour.pingID);
  player.playUntil([] { return hostFrame() > kCreamStep; });
  EXPECT_EQ(played("mixer_open"), 3) << "the swipe in, the swipe out and the end";

  for (const char* shown : {"scenes/dishes/cheesecake/cheese2_457", "scenes/dishes/cheesecake/cake_full_600"}) {
    Owned<Clip> clip = createSymbol(shown);
    // Some clips carry the colour in a child named tort and others are coloured themselves, so the
    // child is preferred where there is one.
    const Clip& coloured = clip->find("tort") ? clip->child("tort") : *clip;
    EXPECT_EQ(coloured.currentFrame(), colour.pingID) << shown;
  }
}

INSTANTIATE_TEST_SUITE_P(Bottles, CheesecakeColour,
                         testing::Values(Colour{"red_coler", 1, 2}, Colour{"blue_coler", 2, 4},
                                         Colour{"yellow_coler", 3, 3}),
                         [](const auto& info) { return std::string(info.param.bottle); });

struct DripReading {
  double x;
  bool drips;
};

class CheesecakeDrip : public CheesecakeCream, public testing::WithParamInterface<DripReading> {};

TEST_P(CheesecakeDrip, OnlyATiltFromMinusOneToMinusSevenTenthsDripsTheColourAndItThenRunsOn) {
  playTo(kDrip);
  lean(GetParam().x);
  // Both ends of the range drip, -1 and -0.7, while a hundredth beyond either does not. The tilt
  // of 0.85 shows that the direction counts too.
  if (!GetParam().drips) {
    EXPECT_EQ(sceneFrame(), kDrip);
    return;
  }
  EXPECT_GT(sceneFrame(), kDrip);
  EXPECT_TRUE(Player::find("main.stepMC.mc.drop_colers")->isPlaying());
  // The device is levelled once the drip has begun. The scene must still cover the 40 frames to
  // 380 within 40 ticks, so it no longer depends on the tilt.
  lean(0);
  player.waitUntil([] { return sceneFrame() == kDripEnd; }, kDripEnd - kDrip);
}

TEST(CheesecakeDripOnTheDesktop, HoldingTheTiltRightControlReachesTheDripAndStaysWithinIt) {
  VirtualSensor sensor;
  sensor.hold(VirtualSensor::Control::TiltRight, VirtualSensor::Source::Pointer, true);
  double x = 0;
  // The last reading after a second of holding is the one compared, so the control has to settle
  // inside the range and not just pass through it.
  for (int frame = 0; frame < kFramesPerSecond; ++frame) x = sensor.step().x;
  EXPECT_LE(x, kDripTo);
  EXPECT_GE(x, kDripFrom);
}

INSTANTIATE_TEST_SUITE_P(Readings, CheesecakeDrip,
                         testing::Values(DripReading{-0.69, false}, DripReading{-1.01, false}, DripReading{0.85, false},
                                         DripReading{-0.7, true}, DripReading{-1, true}));

}  // namespace
}  // namespace ladle
