#include <gmock/gmock.h>

#include "consent_game.h"
#include "display/text/text_field.h"
#include "platform/files.h"
#include "privacy/popup_room.h"
#include "privacy/privacy_bottom_bar.h"
#include "privacy/privacy_policy.h"
#include "shell/game_main.h"

namespace ladle {
namespace {

// Nothing in the game asks for the cookie bar; this is what it does when something does.
TEST(CookieBar, ShowsWhatTheServerSaysUntilItsOkIsPressed) {
  ConsentGame game;
  game.routes.add("/cookie.privacy.php", [](const LoopbackServer::Call&) -> LoopbackServer::Reply {
    return {.body = R"({"ans": true, "text_msg": "We keep a few notes on this device.", "learn_more_msg": "Learn more",
                       "learn_more_link": "https://127.0.0.1:1/rules", "okay_button_msg": "Fine"})"};
  });
  game.start();
  game.runner().tick();
  PrivacyPolicy& kit = PrivacyPolicy::INS();
  kit.EUzone(gameMain());
  game.tickUntil([&] { return kit.bottomBar().onStage(); }, 5);
  ASSERT_TRUE(kit.bottomBar().onStage());
  EXPECT_THAT(kit.bottomBar().child<TextField>("txt").text(), testing::HasSubstr("Learn more"));
  EXPECT_EQ(kit.bottomBar().child<TextField>("btnOk.txt.txt").text(), "Fine");
  game.settledShot("cookie-bar");
  // The age popup under it makes room: the bar lies over none of its buttons, which stay a finger wide.
  const double barTop = kit.bottomBar().stageBounds().y;
  for (const std::string key : {"btn_ok", "agebtns9_age.mc.b0", "agebtns9_age.mc.bb"}) {
    const Rect button = ConsentGame::element(key)->stageBounds();
    EXPECT_LE(button.y + button.height, barTop) << key;
    EXPECT_GE(std::min(button.width, button.height), 64) << key;
  }
  const double okWithBar = ConsentGame::element("btn_ok")->stageBounds().height;
  game.tap(kit.bottomBar().child("btnOk"));
  EXPECT_FALSE(kit.bottomBar().onStage());
  game.tickFor(PopupRoom::kTicks);
  EXPECT_GT(ConsentGame::element("btn_ok")->stageBounds().height, okWithBar);
  EXPECT_EQ(game.machine().files().readString(Folder::Storage, "privacyPolicyHalvorn/agree.ptx"), "1");

  kit.EUzone(gameMain());
  game.tickUntil([] { return false; }, 5);
  EXPECT_FALSE(kit.bottomBar().onStage());
}

}  // namespace
}  // namespace ladle
