/*
 * Plays the assembly of the cheesecake by simulated touches and checks which frame the scene has
 * reached, what it shows and what it has sounded. The fixture brings the game to this step with
 * the can still to be taken, and the tests of later frames let the player play on to them. Touches
 * go to the runner, which is then ticked by exact amounts, because spraying is counted in ticks
 * held. The list of played sounds grows through the whole run, so a check late in the game
 * compares it with an earlier count.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kCheesecake = 4;
constexpr int kAssembly = 5;  ///< the host's frame of the assembly

class CheesecakeAssembly : public PlayingGame {
 protected:
  void SetUp() override {
    chooseDish(kCheesecake);
    player.playUntil([] { return hostFrame() == kAssembly; });
  }
};

TEST_F(CheesecakeAssembly, TheCanSpraysForEveryEightTicksHeldOverTheTinAndCountsAfreshAtEachPress) {
  constexpr int kStep = 8;
  constexpr int kSpray = 2;
  const auto played = [this] { return std::ranges::count(machine.audio().played, "spray_2"); };
  const Point can = Player::pointOn(*Player::find("main.stepMC.mc.sprei"));
  player.tap(can);
  ASSERT_EQ(sceneFrame(), kSpray);
  const Point over{360, 320};  // on the can where it stands, which sprays over the tin from there
  runner.press(over.x, over.y);
  // A count carried over the release would show here: 7 + 7 = 14 ticks would have passed the
  // eighth and moved the scene from 2 to 3.
  runner.tick(kStep - 1);
  runner.release(over.x, over.y);
  runner.press(over.x, over.y);
  runner.tick(kStep - 1);
  EXPECT_EQ(sceneFrame(), kSpray) << "seven ticks, a release and seven more make no step";
  // The total covers the whole run, so 2 also leaves no room for a spray sound from the tap that
  // took the can.
  EXPECT_EQ(played(), 2) << "once a press";
  runner.tick();
  EXPECT_EQ(sceneFrame(), kSpray + 1);

  // Held away from the tin, the can calls for it and makes no progress, but keeps its count.
  runner.move(1200, 300);
  // Three steps' worth, 24 ticks, so that any counting away from the tin would show in the frame.
  runner.tick(3 * kStep);
  EXPECT_EQ(sceneFrame(), kSpray + 1);
  EXPECT_TRUE(Player::sees("main.stepMC.mc.tip"));
  runner.move(over.x, over.y);
  // One step is due, from 3 to 4: the count was just used up when the can left the tin, and the
  // ticks away added nothing to it.
  runner.tick(kStep);
  EXPECT_EQ(sceneFrame(), kSpray + 2);
  EXPECT_FALSE(Player::sees("main.stepMC.mc.tip"));
  EXPECT_TRUE(Player::sees("main.stepMC.mc.sprei.sprei_inside"));
  runner.release(over.x, over.y);
  runner.tick();
  EXPECT_FALSE(Player::sees("main.stepMC.mc.sprei.sprei_inside"));
  EXPECT_TRUE(Player::sees("main.stepMC.mc.tip2"));
}

TEST_F(CheesecakeAssembly, TheHeldCanIsLiftedAndTippedTowardTheTinAndSetBackUprightWhenLetGo) {
  const Clip& body = *Player::find("main.stepMC.mc.sprei.can");
  const Clip& jet = *Player::find("main.stepMC.mc.sprei.sprei_inside");
  const Clip& shadow = *Player::find("main.stepMC.mc.sprei.can_shadow");
  const Clip& hand = *Player::find("main.stepMC.mc.sprei.grip");
  // Read before the can is first touched, as the height that the lift is measured from and that
  // the can must come back to.
  const double foot = body.y();
  EXPECT_EQ(shadow.alpha(), 1) << "standing on the counter";
  player.tap(Player::pointOn(*Player::find("main.stepMC.mc.sprei")));
  const Point over{360, 320};
  runner.press(over.x, over.y);
  // Six ticks are enough for the lift to show, yet fewer than the eight of a spraying step, so the
  // pose is read before the scene moves on.
  runner.tick(6);
  EXPECT_GT(body.rotation(), 10) << "the nozzle dips toward the tin on the right";
  EXPECT_LT(body.y(), foot - 20) << "taken up off the counter";
  EXPECT_EQ(jet.rotation(), body.rotation()) << "the spray leaves the nozzle wherever it points";
  EXPECT_EQ(jet.y(), body.y());
  EXPECT_EQ(shadow.alpha(), 0) << "no shadow is left on the counter under a can that is held up";
  EXPECT_EQ(hand.alpha(), 1) << "the child's hand holds it";
  runner.release(over.x, over.y);
  // Setting down takes several ticks. The checks after it ask for equality, not nearness, so the
  // movement has to end on the very values the can started with.
  runner.tick(12);
  EXPECT_EQ(body.rotation(), 0);
  EXPECT_EQ(body.y(), foot);
  EXPECT_EQ(body.scaleY(), 1) << "the squash of being set down has sprung back";
  EXPECT_EQ(hand.alpha(), 0) << "and the hand has let go";
}

TEST_F(CheesecakeAssembly, TheCanLetGoIsTakenAgainWhereItStandsByPressingWhereTheHandShows) {
  constexpr int kSpray = 2;
  // The can comes with the finger and is let go a little up and to the right of where it stood, still over the tin.
  const Point can = Player::pointOn(*Player::find("main.stepMC.mc.sprei"));
  // The finger stays down after the can is taken, so this one press both picks it up and carries
  // it to where it is let go.
  runner.press(can.x, can.y);
  runner.tick();
  ASSERT_EQ(sceneFrame(), kSpray);
  const Point letGo{560, 300};
  runner.move(letGo.x, letGo.y);
  runner.release(letGo.x, letGo.y);
  runner.tick();
  // Taking the can up three times shows that it does not creep: each press must find it within 1
  // of the same place, though it is the hand's point that is pressed and not the can's own.
  for (int time = 0; time < 3; ++time) {
    const Clip* hand = Player::hint();
    ASSERT_TRUE(hand);
    ASSERT_EQ(hand->symbol(), "hold");
    const Point pressed = hand->toStage({});
    runner.press(pressed.x, pressed.y);
    // Eight ticks held make one spraying step, so the rounds end on frames 3, 4 and 5.
    runner.tick(8);
    const Clip& taken = *Player::find("main.stepMC.mc.sprei");
    EXPECT_NEAR(taken.x(), letGo.x, 1) << "press " << time;
    EXPECT_NEAR(taken.y(), letGo.y, 1) << "press " << time;
    EXPECT_EQ(sceneFrame(), kSpray + time + 1) << "it sprays from where it was let go";
    runner.release(pressed.x, pressed.y);
    runner.tick();
  }
}

TEST_F(CheesecakeAssembly, TheCanLetGoAwayFromTheTinGlidesBackToWhereItStoodAndTheHandsLeadOn) {
  constexpr int kSpray = 2;
  Clip* can = Player::find("main.stepMC.mc.sprei");
  const Point home = can->position();
  const Point at = Player::pointOn(*can);
  runner.press(at.x, at.y);
  runner.tick();
  ASSERT_EQ(sceneFrame(), kSpray);
  for (const Point away : {Point{1000, 650}, Point{200, 120}}) {
    runner.move(away.x, away.y);
    runner.tick();
    runner.release(away.x, away.y);
    // Two ticks into the glide the can must be clear of both ends, which neither a can left lying
    // nor one that jumps home would pass.
    runner.tick(2);
    EXPECT_GT(distance(can->position(), away), 1) << "it is on its way back";
    EXPECT_GT(distance(can->position(), home), 1) << "and does not jump there";
    player.wait(20);
    EXPECT_NEAR(can->x(), home.x, 1);
    EXPECT_NEAR(can->y(), home.y, 1);
    const Point again = Player::pointOn(*can);
    // This press is left down on purpose: the next round drags the can away with it, and after the
    // last round the release below the loop ends it.
    runner.press(again.x, again.y);
    runner.tick();
  }
  runner.release(home.x, home.y);
  // Passing frame 3 takes two spraying steps, so the can must still be usable after both returns.
  player.playUntil([] { return sceneFrame() > kSpray + 1; });
}

/// Whether any of the node's descendants of that name is shown, also in what is on its way out.
bool showsAny(const Node& node, std::string_view name) {
  for (const auto& child : node.children()) {
    // A hidden child is skipped with everything below it, since nothing inside it can be seen. The
    // node passed in is not tested itself, only what it holds.
    if (!child->visible()) continue;
    if (child->name() == name || showsAny(*child, name)) return true;
  }
  return false;
}

TEST_F(CheesecakeAssembly, TheCanHasGoneWhenTheFirstBiscuitIsToBeTaken) {
  constexpr int kFirstBiscuit = 19;
  // The mist is looked for on the very frame of arrival. The can itself is checked only after the
  // hint has appeared, when it has had time to leave.
  player.playUntil([] { return sceneFrame() == kFirstBiscuit; });
  EXPECT_FALSE(showsAny(*Player::find("main.stepMC.mc"), "sprei_inside")) << "the can leaves without its mist";
  player.playUntil([] { return sceneFrame() == kFirstBiscuit && Player::hint(); });
  EXPECT_TRUE(Player::sees("main.stepMC.mc.pechenka"));
  EXPECT_FALSE(Player::sees("main.stepMC.mc.sprei")) << "the sprayed tin's can no longer stands by the biscuits";
  player.playUntil([] { return sceneFrame() > kFirstBiscuit + 1; });
}

TEST_F(CheesecakeAssembly, JamIsTakenFromTheJarOrFromItsLidWithOneSoundEvenWhereTheyOverlap) {
  const auto played = [this] { return std::ranges::count(machine.audio().played, "slice"); };
  const auto inside = [](const char* name, Point point) {
    return Player::find(std::string("main.stepMC.mc.") + name)->centredRect().surrounds(point);
  };
  struct Spoonful {
    int frame;  ///< where the empty spoon is carried to the jam
    const char* where;
    Point point;
    bool jar;
    bool lid;
  };
  for (const Spoonful& spoonful : {Spoonful{163, "in the jar", {160, 460}, true, false},
                                   Spoonful{193, "on the lid alone", {420, 600}, false, true},
                                   Spoonful{223, "where the lid leans on the jar", {290, 560}, true, true}}) {
    player.playUntil([&] { return sceneFrame() == spoonful.frame; });
    player.wait(2);
    // The rectangles of the jar and the lid are checked first, so if the artwork moves, the test
    // stops here and does not go on with a point that no longer tests the overlap.
    ASSERT_EQ(inside("varenye", spoonful.point), spoonful.jar) << spoonful.where;
    ASSERT_EQ(inside("krishka", spoonful.point), spoonful.lid) << spoonful.where;
    const long before = played();
    const Point beside{200, 740};  // on the counter below the jar
    runner.move(beside.x, beside.y);
    // A spoon moved near the jar but outside it must not advance the scene, which shows that the
    // next move is what takes the jam.
    runner.tick();
    EXPECT_EQ(sceneFrame(), spoonful.frame) << spoonful.where;
    runner.move(spoonful.point.x, spoonful.point.y);
    runner.tick();
    EXPECT_GT(sceneFrame(), spoonful.frame) << spoonful.where;
    // At the third point both jar and lid are under the spoon. If each answered for itself, the
    // count would rise by 2.
    EXPECT_EQ(played(), before + 1) << spoonful.where << ": one sound for one spoonful";
  }
}

}  // namespace
}  // namespace ladle
