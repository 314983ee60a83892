#include <string>

#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kShells = 3;
constexpr int kSettle = 15;

/// Where the stuffed shells drag something into a zone: the host's frame of the step and the scene's arming frame.
struct Drag {
  const char* name;
  int hostFrame;
  int armedOn;
};

class ShellsDrags : public PlayingGame, public testing::WithParamInterface<Drag> {};

// Let go before the zone, the thing goes home and the scene waits for it again on the same frame; only a press on it
// starts the drag, and bringing it into the zone then plays on without a release.
TEST_P(ShellsDrags, ALetGoThingGoesHomeAndIsDraggedAgain) {
  const Drag& drag = GetParam();
  chooseDish(kShells);
  player.playUntil([&] { return hostFrame() == drag.hostFrame && sceneFrame() == drag.armedOn; });
  player.wait(kSettle);
  const Clip& item = *Player::find("main.stepMC.mc.drag_mc");
  const Point home = item.position();
  const Point grip = Player::pointOn(item);

  player.press(grip);
  player.slideTo({grip.x + 40, grip.y - 30});
  EXPECT_EQ(sceneFrame(), drag.armedOn + 1) << "the press starts the drag";
  player.release();
  player.wait(2);
  EXPECT_EQ(sceneFrame(), drag.armedOn);
  EXPECT_EQ(Player::find("main.stepMC.mc.drag_mc")->position(), home);

  // A press elsewhere does nothing; the hint still leads on.
  tap({grip.x, grip.y - 250});
  player.wait(2);
  EXPECT_EQ(sceneFrame(), drag.armedOn);
  player.playUntil([&] { return sceneFrame() > drag.armedOn + 1; });
}

INSTANTIATE_TEST_SUITE_P(Shells, ShellsDrags,
                         testing::Values(Drag{"spinach_into_blender", 6, 5}, Drag{"piping_bag", 7, 20},
                                         Drag{"dish_into_oven", 8, 3}, Drag{"dish_out_of_oven", 8, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ladle
