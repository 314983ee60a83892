#include "scenes/layered_pasta.h"
#include "steps/main_steps.h"

namespace ladle {
namespace {

/// What was built, and the frame that the baked dish shows for it.
struct Built {
  int pasta;
  int variant;
  int shows;
};

class LayeredOven : public LayeredPasta, public testing::WithParamInterface<Built> {
 protected:
  /// The frame of the first baked dish under the node, or 0 when there is none.
  static int dishFrame(const Node& node) {
    const auto* clip = dynamic_cast<const Clip*>(&node);
    if (clip && clip->symbol().ends_with("元件305_829")) return clip->currentFrame();
    for (const auto& child : node.children()) {
      if (const int frame = dishFrame(*child)) return frame;
    }
    return 0;
  }
};

TEST_P(LayeredOven, BakesTheDishAsItWasBuiltAndWins) {
  const Built& built = GetParam();
  enterStep(steps::kCooking6, {.pasta = built.pasta, .variant = built.variant});
  player.wait(1);
  EXPECT_EQ(dishFrame(*Player::find("main.stepMC.mc")), built.shows);
  cookToTheWin();
  EXPECT_EQ(timesPlayed("oven_open"), 2);
  EXPECT_EQ(timesPlayed("oven_close"), 2);
  EXPECT_EQ(timesPlayed("Jiqi"), 1);
  EXPECT_EQ(timesPlayed("win2"), 1);
  const auto playing = machine.audio().playing();
  EXPECT_EQ(std::ranges::count(playing, std::string("oven_processing")), 0);
}

// Any variant but the first, even none, shows the courgette; the tubes show whatever the variant.
INSTANTIATE_TEST_SUITE_P(Dishes, LayeredOven,
                         testing::Values(Built{2, 1, 1}, Built{1, 1, 2}, Built{1, 2, 3}, Built{1, 0, 3}));

}  // namespace
}  // namespace ladle
