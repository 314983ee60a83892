/*
 * Plays the cups game by itself, on a table built for it instead of inside a level. The game hides
 * a ball under one of three cups, moves them round and lets the player choose. The tests wait on
 * its state to know when a tap should count, then follow the ball, which flies to the bowl after a
 * right choice and stays under its cup after a wrong one.
 */
#include <string>

#include "display/turn.h"
#include "icecream/cups/spin_cups.h"
#include "icecream_fixture.h"

namespace ladle::icecream {
namespace {

/// The cups game on a table of its own, with a bowl beside it for the ball to fly into.
struct CupsGame : IceCreamGame {
  void SetUp() override {
    // Hides the application and builds the table in one turn; the bowl has its name and place
    // before the cups are created.
    turn::run([this] {
      app->setVisible(false);
      Node& table = stage().make<Node>();
      table.add(createSymbol("kitchen/parlour"));
      Clip& bowl = table.add(createSymbol("props/small_bowl"));
      bowl.setName("ballTarget");
      bowl.setPosition(kTarget);
      cups = table.add(create<SpinCups>());
      cups->setPosition({640, 430});
    });
    player.wait(1);
  }
  SpinCups::State state() { return cups->state(); }
  Clip& ball() { return cups->child("ball"); }
  const Clip& wrongCup() {
    for (const auto name : {"cp0", "cp1", "cp2"}) {
      // Compared by address, since it matters which cup it is. At most one is passed over, so the
      // first or second name is returned.
      if (&cups->child(name) != &cups->ballsCup()) return cups->child(name);
    }
    throw std::logic_error("three cups hold one ball");
  }

  static constexpr Point kTarget{1080, 620};
  Ref<SpinCups> cups;
};

TEST_F(CupsGame, TheBallIsFoundByTappingTheCupTheHintShowsAndFliesToTheBowl) {
  EXPECT_FALSE(Player::sees("ballTarget")) << "the bowl waits out of sight while the cups go round";
  long frame = 0;
  player.onFrame = [&] {
    if (++frame % 12 == 0) shoot("@" + std::to_string(frame));
  };
  player.playUntil([this] { return state() == SpinCups::State::Ended; });
  player.onFrame = nullptr;
  saveSheet("cups.png");
  // The ball's position is relative to the cups' clip, whereas the target is a stage point.
  const Point flown = cups->toStage(ball().position());
  EXPECT_NEAR(flown.x, kTarget.x, 40);
  EXPECT_NEAR(flown.y, kTarget.y, 40);
  EXPECT_EQ(cups->child("bg").x(), 5000) << "the shade has gone";
  const Point lastPlace = ball().position();
  // Thirty more frames would reveal any movement left over after the end.
  player.wait(30);
  EXPECT_EQ(ball().position(), lastPlace) << "nothing moves once the game is over";
}

TEST_F(CupsGame, TapsWhileTheCupsGoRoundAreIgnoredAndAWrongCupStartsAgainWithTheBallWhereItWas) {
  player.waitUntil([this] { return state() == SpinCups::State::Cup; });
  tapOn(wrongCup());
  EXPECT_NE(state(), SpinCups::State::FailShow);
  player.waitUntil([this] { return state() == SpinCups::State::Choose; });
  // Kept across the failed choice, to prove that the restart hides the ball under the very same
  // cup.
  const Clip& holder = cups->ballsCup();
  player.wait(15);  // the cups settle
  tapOn(wrongCup());
  EXPECT_EQ(state(), SpinCups::State::FailShow);
  player.waitUntil([this] { return state() == SpinCups::State::Show; }, 20);
  EXPECT_EQ(&cups->ballsCup(), &holder);
  EXPECT_LT(distance(ball().position(), holder.position()), 10) << "the ball is still under that cup";
}

}  // namespace
}  // namespace ladle::icecream
