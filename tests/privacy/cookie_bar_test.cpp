#include <gmock/gmock.h>

#include <tuple>

#include "consent_game.h"
#include "display/runtime.h"
#include "display/text/text_field.h"
#include "platform/files.h"
#include "privacy/popup_room.h"
#include "privacy/privacy_bottom_bar.h"
#include "privacy/privacy_policy.h"
#include "shell/game_main.h"

namespace ladle {
namespace {

/// Starts the game with a server that asks for the bar, and asks for it over the first popup.
PrivacyBottomBar& showTheBar(ConsentGame& game) {
  game.routes.add("/cookie.privacy.php", [](const LoopbackServer::Call&) -> LoopbackServer::Reply {
    return {.body = R"({"ans": true, "text_msg": "We keep a few notes on this device.", "learn_more_msg": "Learn more",
                       "learn_more_link": "https://127.0.0.1:1/rules", "okay_button_msg": "Fine"})"};
  });
  game.start();
  game.runner().tick();
  PrivacyPolicy::INS().EUzone(gameMain());
  game.tickUntil([] { return PrivacyPolicy::INS().bottomBar().onStage(); }, 5);
  return PrivacyPolicy::INS().bottomBar();
}

// Nothing in the game asks for the cookie bar; this is what it does when something does.
TEST(CookieBar, ShowsWhatTheServerSaysUntilItsOkIsPressed) {
  ConsentGame game;
  showTheBar(game);
  PrivacyPolicy& kit = PrivacyPolicy::INS();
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

// On a screen wider than the stage the bar keeps its shape, its button as round as drawn, and still runs from edge to
// edge; on a narrower one it keeps the stage's width.
TEST(CookieBar, KeepsItsShapeOnAWideScreenAndReachesBothEdges) {
  for (const auto& [width, height, stretch] : {std::tuple{2560, 1080, 1.0}, std::tuple{1024, 768, 0.8}}) {
    ConsentGame game;
    game.options.screenWidth = width;
    game.options.screenHeight = height;
    PrivacyBottomBar& bar = showTheBar(game);
    ASSERT_TRUE(bar.onStage()) << width;
    const Node& ok = bar.child("btnOk");
    const Rect shown = ok.stageBounds();
    const Rect drawn = ok.localBounds();
    const double shownShape = (shown.width * width / kStageWidth) / (shown.height * height / kStageHeight);
    EXPECT_NEAR(shownShape / (drawn.width / drawn.height), stretch, 0.01) << width;
    const Rect paper = bar.stageBounds();
    EXPECT_LE(paper.x, 0) << width;
    EXPECT_GE(paper.right(), kStageWidth) << width;
    EXPECT_LE(shown.right(), kStageWidth) << width;
  }
}

}  // namespace
}  // namespace ladle
