#include "privacy/btn_config.h"
#include "privacy/privacy_policy.h"
#include "support/playing_game.h"

namespace ladle {
namespace {

class CornerMenu : public PlayingGame {};

TEST_F(CornerMenu, KeepsItsButtonsWhenTheTitleComesBackAfterAGame) {
  chooseDish(kIceCream);
  player.waitUntil([] { return iceCreamHome() && Player::sees("main.stepMC.mc"); });
  player.wait(2 * kFramesPerSecond);
  player.tap(Player::pointOn(*iceCreamHome()));
  player.waitUntil([] { return hostFrame() == 1; });

  // The title's new corner menu has the buttons again, and the privacy text opens from it.
  Clip* privacy = nullptr;
  player.waitUntil([&] {
    privacy = PrivacyPolicy::INS().btnMainPrivacy();
    return privacy && privacy->ancestor<BtnConfig>() != nullptr;
  });
  player.tap(Player::pointOn(*privacy));
  EXPECT_TRUE(PrivacyPolicy::INS().onStage());
}

}  // namespace
}  // namespace ladle
