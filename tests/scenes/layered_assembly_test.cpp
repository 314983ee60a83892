#include "scenes/layered_pasta.h"
#include "shell/choices.h"
#include "steps/main_steps.h"

namespace ladle {
namespace {

constexpr int kChooserFrame = 3;
constexpr int kGratingMoves = 39;

/// A road through step 5: the pasta shape, the button tapped on the chooser (none for tubes), and where it leads.
struct Road {
  const char* name;
  int pasta;
  const char* button;
  int holderFrame;
  int variant;
  long spreads;  ///< the spreads of the sauce, each ending with the knob's sound
  int grating;   ///< the scene's frame where the grating begins
};

class LayeredAssemblyRoads : public LayeredPasta, public testing::WithParamInterface<Road> {
 protected:
  /// Enters the step and takes the road's way through the chooser.
  void choose(const Road& road) {
    enterStep(steps::kCooking5, {.pasta = road.pasta, .variant = 0});
    if (!*road.button) return;
    EXPECT_EQ(holderFrame(), kChooserFrame);
    if (std::string_view(road.button) == "a1") {
      // The hint calls for the first.
      player.playUntil([] { return holderFrame() != kChooserFrame; });
      return;
    }
    player.waitUntil([] { return Player::hint() != nullptr; });
    const Point chosen = Player::pointOn(*Player::find(std::string("main.stepMC.mc.") + road.button));
    const Point other = Player::pointOn(*Player::find("main.stepMC.mc.a1"));
    tap(chosen);
    tap(other);  // too late: the choice is made
    player.waitUntil([] { return holderFrame() != kChooserFrame; });
  }

  bool grates() { return std::ranges::count(machine.audio().playing(), std::string("gratingsound")) > 0; }
};

TEST_P(LayeredAssemblyRoads, ChoosesTheAssemblyAndBuildsTheDishToTheWin) {
  const Road& road = GetParam();
  choose(road);
  EXPECT_EQ(holderFrame(), road.holderFrame);
  EXPECT_EQ(choices().mainID, road.variant);
  cookToTheWin();
  EXPECT_EQ(timesPlayed("Jiqi"), road.spreads);
  EXPECT_EQ(timesPlayed("win2"), 1);
  EXPECT_FALSE(grates());
}

TEST_P(LayeredAssemblyRoads, GratesInThirtyNineMovesSoundingOnlyOverTheDish) {
  const Road& road = GetParam();
  choose(road);
  player.playUntil([&] { return sceneFrame() >= road.grating; });
  // The finger that brought the last layer may have grated a little on its way.
  const int left = road.grating + kGratingMoves - sceneFrame();
  ASSERT_GT(left, 2);
  const Rect zone = Player::find("main.stepMC.mc.g")->stageBounds();
  const Point middle{zone.x + zone.width / 2, zone.y + zone.height / 2};
  runner.press(middle.x, middle.y);
  for (int i = 1; i < left; ++i) {
    runner.move(middle.x + (i % 2 == 0 ? 40 : -40), middle.y);
    runner.tick();
  }
  EXPECT_EQ(sceneFrame(), road.grating + kGratingMoves - 1);
  EXPECT_TRUE(grates());
  runner.move(middle.x, zone.y - 60);  // off the dish: neither a step nor a sound
  runner.tick();
  EXPECT_FALSE(grates());
  EXPECT_EQ(sceneFrame(), road.grating + kGratingMoves - 1);
  runner.move(middle.x, middle.y);
  runner.tick();
  player.waitUntil([] { return winShows(); });
  EXPECT_FALSE(grates());
}

INSTANTIATE_TEST_SUITE_P(Roads, LayeredAssemblyRoads,
                         testing::Values(Road{"tubes", 2, "", 2, 0, 0, 125}, Road{"mozzarella", 1, "a1", 4, 1, 0, 130},
                                         Road{"courgette", 1, "a2", 5, 2, 3, 117}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ladle
