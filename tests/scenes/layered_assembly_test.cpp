#include "scenes/layered_pasta.h"
#include "shell/choices.h"
#include "steps/main_steps.h"

namespace ladle {
namespace {

/// A road through step 5: the pasta shape, the button tapped on the chooser (none for tubes), and where it leads.
struct Road {
  const char* name;
  int pasta;
  const char* button;
  int holderFrame;
  int variant;
  long spreads;  ///< the spreads of the sauce, each ending with a turn of the knob's sound
};

class LayeredAssemblyRoads : public LayeredPasta, public testing::WithParamInterface<Road> {};

TEST_P(LayeredAssemblyRoads, ChoosesTheAssemblyAndBuildsTheDishToTheWin) {
  const Road& road = GetParam();
  enterStep(steps::kCooking5, {.pasta = road.pasta, .variant = 0});
  if (*road.button) {
    EXPECT_EQ(holderFrame(), 3);
    // The hint calls for the first; the second is tapped by choice.
    if (std::string_view(road.button) == "a1") {
      player.playUntil([&] { return holderFrame() != 3; });
    } else {
      player.waitUntil([] { return Player::hint() != nullptr; });
      player.tap(std::string("main.stepMC.mc.") + road.button);
      player.waitUntil([&] { return holderFrame() != 3; });
    }
  }
  EXPECT_EQ(holderFrame(), road.holderFrame);
  EXPECT_EQ(choices().mainID, road.variant);
  cookToTheWin();
  EXPECT_EQ(timesPlayed("Jiqi"), road.spreads);
  EXPECT_EQ(timesPlayed("win2"), 1);
  const auto playing = machine.audio().playing();
  EXPECT_EQ(std::ranges::count(playing, std::string("gratingsound")), 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, LayeredAssemblyRoads,
                         testing::Values(Road{"tubes", 2, "", 2, 0, 0}, Road{"mozzarella", 1, "a1", 4, 1, 0},
                                         Road{"courgette", 1, "a2", 5, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ladle
