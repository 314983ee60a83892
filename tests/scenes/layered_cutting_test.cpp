#include "scenes/layered_pasta.h"
#include "steps/main_steps.h"

namespace ladle {
namespace {

using LayeredCutting = LayeredPasta;

TEST_F(LayeredCutting, PeelsAndCutsEverythingIntoTheBowlAndWins) {
  enterStep(steps::kCooking3, {});
  cookToTheWin();
  // Each cut but the last of its food is followed by a slice, as is each scrape; the knife slices alone three times.
  EXPECT_EQ(timesPlayed("slice"), 25);
  EXPECT_EQ(timesPlayed("food_out"), 5);
  EXPECT_EQ(timesPlayed("Ca"), 4);
  EXPECT_EQ(Player::find("main.stepMC.mc")->currentFrame(), 93);
}

}  // namespace
}  // namespace ladle
