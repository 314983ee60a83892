/*
 * Checks the closing screen, which is built directly over the level layer without going through
 * the levels before it. Each test starts once the screen has run for 12 frames, then reads its
 * texts or taps its buttons and looks at the sounds, the event sent and whether the app is gone.
 */
#include <optional>
#include <vector>

#include "display/text/text_field.h"
#include "framework/bus.h"
#include "icecream/levels/congratulations.h"
#include "late_level.h"

namespace ladle::icecream {
namespace {

/// The closing screen over the level layer, in place of the level the game is on.
struct ClosingScreen : LateLevel {
  void SetUp() override {
    // The running level is hidden first, so that it does not show along with the closing screen.
    game().levelNow()->setVisible(false);
    level = std::make_unique<MiniGameCongratulations>(game().child<Node>("levels"));
    player.wait(12);
  }
  Node& button(const char* name) { return level->mc().child(name); }
};

TEST_F(ClosingScreen, PutsTheOverlayAwayAndWritesItsPraiseAndButtons) {
  player.wait(30);  // the cups have landed
  shoot("closing screen");
  saveSheet("closing.png");
  EXPECT_FALSE(Player::sees("game.gui"));
  EXPECT_EQ(level->mc().child<TextField>("mcTxt.txt").text(), "CONGRATULATIONS!");
  EXPECT_EQ(level->mc().child<TextField>("btnPly.txt").text(), "PLAY AGAIN");
  EXPECT_EQ(level->mc().child<TextField>("btnMore.txt").text(), "MORE GAMES");
  ASSERT_TRUE(Player::hint());
  // The hint's own origin is taken to the stage, and whatever the pointer would hit there must
  // belong to the button.
  EXPECT_TRUE(button("btnPly").contains(pointer().targetAt(Player::hint()->toStage({}))))
      << "the hint asks for Play again";
  tapOn(button("btnMore"));
  EXPECT_TRUE(played("Sfx_clickLink")) << "More games beside Play again";
}

TEST_F(ClosingScreen, PlayAgainStartsFromTheFirstLevelAndLeavesForTheMainGamesTitle) {
  Hooks listening;
  std::vector<std::optional<int>> sent;
  API::eventListener().add(GameType::NEXT_GAME, listening, [&](const BusEvent& event) { sent.push_back(event.data); });
  tapOn(button("btnPly"));
  EXPECT_TRUE(played("Sfx_clix"));
  EXPECT_EQ(sent, (std::vector<std::optional<int>>{0}));
  EXPECT_FALSE(app) << "the whole app is released";
}

}  // namespace
}  // namespace ladle::icecream
