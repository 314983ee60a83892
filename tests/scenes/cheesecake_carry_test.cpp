#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kCheesecake = 4;

/// Something that rides on the finger into a machine once it has been tapped.
struct Carried {
  const char* name;
  int hostFrame;
  int sceneFrame;
  const char* item;
};

class CheesecakeCarry : public PlayingGame, public testing::WithParamInterface<Carried> {};

TEST_P(CheesecakeCarry, AThingLetGoOnTheWayIsStillShownWhereToGo) {
  const Carried& carried = GetParam();
  chooseDish(kCheesecake);
  player.playUntil([&] { return hostFrame() == carried.hostFrame && sceneFrame() == carried.sceneFrame; });
  player.wait(20);
  const std::string item = std::string("main.stepMC.mc.") + carried.item;
  player.tap(item);
  // The finger wanders off and lifts, leaving the thing down at the front of the counter.
  const Point wandered{330, 700};
  runner.move(wandered.x, wandered.y);
  runner.tick(2);
  ASSERT_EQ(sceneFrame(), carried.sceneFrame);
  EXPECT_NO_THROW(player.playUntil([&] { return sceneFrame() > carried.sceneFrame; }));
}

INSTANTIATE_TEST_SUITE_P(Things, CheesecakeCarry,
                         testing::Values(Carried{"jar_into_the_microwave", 4, 26, "banka"},
                                         Carried{"cake_into_the_fridge", 6, 2, "tort"}),
                         [](const testing::TestParamInfo<Carried>& info) { return info.param.name; });

}  // namespace
}  // namespace ladle
