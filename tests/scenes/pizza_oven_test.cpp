#include <algorithm>
#include <string>

#include "support/playing_game.h"
#include "support/stage_sheet.h"

namespace ladle {
namespace {

constexpr int kBaking = 8;      ///< the scene's frame where a bake starts
constexpr int kEarly = 30;      ///< a frame of the bake, before the pizza is ready
constexpr int kBurnt = 86;      ///< a frame of the burnt time, before the oven opens by itself
constexpr int kOpens = 94;      ///< where the oven opens
constexpr int kGoesOn = 111;    ///< where the step goes on after the oven
constexpr int kWholeBake = 90;  ///< frames from the switch to the oven opening by itself, and some
constexpr int kHandsTurn = 75;  ///< frames after a second burn by which Skip's hand has taken over
constexpr int kSettles = 5;     ///< frames for a change of the picture to play out, well before the next stop moves on

std::string scenePart(const std::string& name) { return "main.stepMC.mc." + name; }
int frameOf(const std::string& name) { return Player::find(scenePart(name))->currentFrame(); }
/// Whether the hint that a child would copy is on this button.
bool handOn(const std::string& button) {
  const Clip* hand = Player::hint();
  return hand && Player::find(scenePart(button))->contains(*hand);
}

/// The pizza's two baking steps, by the host's frame: they share one oven.
class PizzaOven : public PlayingGame, public testing::WithParamInterface<int> {
 protected:
  /// Plays to the step, puts the pizza in and starts the bake.
  void startBaking() {
    chooseDish(7);
    player.playUntil([] { return hostFrame() == GetParam() && sceneFrame() >= kBaking; });
  }
  /// Starts the bake again after Reset.
  void bakeAgain() {
    player.playUntil([] { return sceneFrame() >= kBaking; });
  }
  /// Leaves the pizza in until the oven opens by itself.
  void letItBurn() {
    player.waitUntil([] { return Player::sees(scenePart("reset_but")); }, kWholeBake);
  }
  void expectRawPizza() {
    EXPECT_EQ(frameOf("pizza"), 1);
    EXPECT_EQ(frameOf("pizza_ready"), 1);
  }
  /// A burnt pizza is seen burnt, and one hand shows the way on: Reset, the first of the answers to a burn.
  void expectBurntPizza() {
    EXPECT_EQ(frameOf("pizza"), 2);
    EXPECT_EQ(frameOf("pizza_ready"), 2);
    EXPECT_EQ(Player::handsSeen(*Player::find("main.stepMC.mc")), 1);
    EXPECT_TRUE(handOn("reset_but"));
  }
  /// Keeps a picture of the screen for a contact sheet, written where LADLE_SHEETS names a folder.
  void keep(const std::string& caption) { sheet_.keep(caption); }
  void TearDown() override {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    sheet_.save("pizza_oven_" + name);
  }

 private:
  StageSheet sheet_{2};
};

TEST_P(PizzaOven, ABurntPizzaIsTriedAgainAndFromTheSecondBurnSkipped) {
  startBaking();
  letItBurn();
  keep("burnt, with Reset");
  expectBurntPizza();
  EXPECT_FALSE(Player::sees(scenePart("skip_but")));

  player.tap(scenePart("reset_but"));
  player.wait(kSettles);
  keep("Reset: a fresh pizza, the door shut");
  EXPECT_EQ(sceneFrame(), 7);
  EXPECT_FALSE(Player::sees(scenePart("reset_but")));
  expectRawPizza();

  bakeAgain();
  keep("baking again");
  expectRawPizza();
  letItBurn();
  keep("burnt again, with Reset and Skip");
  expectBurntPizza();
  ASSERT_TRUE(Player::sees(scenePart("skip_but")));

  // A moment later Skip's hand takes over from Reset's, and the two are never seen at once.
  int most = 0;
  player.onFrame = [&] { most = std::max(most, Player::handsSeen(*Player::find("main.stepMC.mc"))); };
  player.wait(kHandsTurn);
  player.onFrame = nullptr;
  keep("Skip's turn");
  EXPECT_EQ(most, 1);
  EXPECT_TRUE(handOn("skip_but"));

  // Skip goes on without the pizza being taken out or the door swiped shut.
  player.tap(scenePart("skip_but"));
  player.waitUntil([] { return sceneFrame() == kGoesOn; }, kGoesOn);
  EXPECT_FALSE(Player::sees(scenePart("reset_but")));
}

TEST_P(PizzaOven, TheSwitchOpensTheOvenOnlyOnceThePizzaIsReady) {
  startBaking();
  ASSERT_LT(sceneFrame(), kEarly);
  player.waitUntil([] { return sceneFrame() == kEarly; });
  player.tap(scenePart("switchHit"));
  EXPECT_GT(sceneFrame(), kEarly) << "an early press opens nothing";
  EXPECT_LT(sceneFrame(), kOpens);

  // Opened by the switch when too late, the pizza is seen burnt, and Reset offers a way on.
  player.waitUntil([] { return sceneFrame() == kBurnt; }, kWholeBake);
  player.tap(scenePart("switchHit"));
  keep("opened too late");
  EXPECT_EQ(sceneFrame(), kOpens);
  expectBurntPizza();
  EXPECT_TRUE(Player::sees(scenePart("reset_but")));
}

INSTANTIATE_TEST_SUITE_P(Steps, PizzaOven, testing::Values(7, 8), [](const auto& info) {
  return info.param == 7 ? std::string("BakeAndOil") : std::string("BakeAndCut");
});

}  // namespace
}  // namespace ladle
