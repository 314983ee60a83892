/*
 * Starts the application on a single moment by passing its symbol, then checks its drag, its sound
 * and that a run can be repeated exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/application.h"
#include "app/reference_moment.h"
#include "support/player.h"

namespace ladle {
namespace {

TEST(ReferenceMoment, TheEggCanBeDraggedIntoTheBowlAsTheHintShows) {
  HeadlessPlatform machine;
  Application application(machine, kReferenceMomentSymbol);
  HeadlessRunner runner(machine, application);
  Player player(runner);
  Clip& moment = *dynamic_cast<Clip*>(stage().children().front().get());

  player.wait(10);
  const Point egg = Player::pointOn(moment.child("aa"));
  player.drag(egg, {egg.x + 60, egg.y});
  EXPECT_TRUE(Player::sees("aa")) << "let go short of the bowl, it goes home";
  EXPECT_EQ(Player::pointOn(moment.child("aa")), egg);

  // The hints make the full drag here. Playing beyond the "dropped" label shows that the drop was
  // taken, and the egg must then be gone, with its sound played once.
  player.playUntil([&] { return moment.currentFrame() > moment.labelFrame("dropped"); });
  EXPECT_FALSE(moment.find("aa"));
  EXPECT_EQ(std::ranges::count(machine.audio().played, "Tan"), 1);
  EXPECT_TRUE(machine.log().faults.empty());
}

TEST(ReferenceMoment, TheSameSeedAndInputGiveTheSamePixels) {
  // Each call builds its own machine from seed 7 and ticks the same number of frames around the
  // hint, so chance and timing match between the two runs.
  const auto play = [] {
    HeadlessPlatform machine({.seed = 7});
    Application application(machine, kReferenceMomentSymbol);
    HeadlessRunner runner(machine, application);
    Player player(runner);
    player.wait(20);
    player.copyHint();
    player.wait(20);
    return runner.screen().pixels;
  };
  EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace ladle
