#include <cmath>
#include <string>

#include "bonus_fixture.h"
#include "platform/stores.h"

namespace ladle {
namespace {

/// A game resumed at its catching step, where the catcher goes only to and fro along the counter.
struct Catching {
  const char* game;
  int treat;
  int step;
};

struct CatchHint : BonusGameTest, testing::WithParamInterface<Catching> {
  void SetUp() override { resume(GetParam().game, GetParam().treat, GetParam().step); }
  /// The parts of a drawing that are turned off the level, as the arrows up and down are.
  static int turnedOffTheLevel(const Node& node) {
    int turned = std::fmod(std::abs(node.rotation()), 180.0) != 0 ? 1 : 0;
    for (const auto& child : node.children()) turned += turnedOffTheLevel(*child);
    return turned;
  }
};

TEST_P(CatchHint, TheFollowingHandShowsOnlyTheWaysTheCatcherMoves) {
  const Clip& hand = main().child("stepMC").child("hd").child("pop.hand");
  EXPECT_EQ(turnedOffTheLevel(hand), 0) << "no arrow points up or down";
}

INSTANTIATE_TEST_SUITE_P(Steps, CatchHint, testing::Values(Catching{"roswind", 11, 8}, Catching{"pavolen", 12, 8}),
                         [](const auto& catching) { return std::string(catching.param.game); });

}  // namespace
}  // namespace ladle
