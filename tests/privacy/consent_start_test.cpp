/*
 * Plays the consent dialogue by taps against a local server, from the age question to the settled
 * state. One test enters a child's age, passes the parents' task and compares the values sent to
 * the server, then starts again and expects no popup. The other enters an adult's age, reopens the
 * settings from the corner menu and answers no. Results are read from the BootUp and PrivacyPolicy
 * singletons, the server's list of calls and the log, so each step depends on the taps before it.
 */
#include <gmock/gmock.h>

#include "consent_game.h"
#include "display/runtime.h"
#include "display/text/text_field.h"
#include "privacy/boot_up.h"
#include "privacy/btn_config.h"
#include "privacy/privacy_policy.h"
#include "shell/game_main.h"

namespace ladle {
namespace {

constexpr int kScreenEntranceTicks = 24;  ///< a screen that has just opened has eased into its place

using testing::Contains;

bool settled() { return BootUp::instance().isInit(); }

// Both kinds of request use the same path, so the application_id field alone tells them apart: a
// request with it is counted here, one without it is returned by callbacks().
int downloads(const LoopbackServer& server) {
  int count = 0;
  for (const auto& call : server.calls())
    count += call.path == "/consent.php" && call.fields.contains("application_id");
  return count;
}

std::vector<LoopbackServer::Call> callbacks(const LoopbackServer& server) {
  std::vector<LoopbackServer::Call> found;
  for (const auto& call : server.calls()) {
    if (call.path == "/consent.php" && !call.fields.contains("application_id")) found.push_back(call);
  }
  return found;
}

struct ConsentStart : testing::Test, ConsentGame {
  static bool privacyShown() { return PrivacyPolicy::INS().onStage(); }
};

TEST_F(ConsentStart, AFirstStartAsksAndASecondDoesNot) {
  start();
  ASSERT_TRUE(tickUntil(showsPopup));
  EXPECT_FALSE(gameMain().child("bar_content").visible());
  settledShot("consent-age-empty");
  enterAge("7");
  shot("consent-age-7");
  tap("btn_ok");
  ASSERT_NE(element("prtask_sum"), nullptr);
  settledShot("consent-parents-task");
  EXPECT_FALSE(settled());
  ASSERT_TRUE(solveTask());
  ASSERT_NE(element("btn_agree"), nullptr);
  settledShot("consent-agree");
  tap("txt_info.btn");
  ASSERT_TRUE(privacyShown());
  // Waits for the placeholder, which starts with "Please", to be replaced, so that the picture
  // shows the rules. The result is not checked: if the page never comes, the test goes on after
  // the wait.
  tickUntil([] { return !PrivacyPolicy::INS().child<TextField>("txt").text().starts_with("Please"); });
  tickFor(kScreenEntranceTicks);
  shot("consent-privacy-text");
  tap(PrivacyPolicy::INS().child("btnClose"));
  EXPECT_FALSE(privacyShown());
  // Opening and closing the rules sends no answer; the report is expected only after btn_agree.
  EXPECT_TRUE(callbacks(server).empty());

  tap("btn_agree");
  ASSERT_TRUE(tickUntil(settled, 10));
  EXPECT_TRUE(gameMain().child("bar_content").visible());
  ASSERT_TRUE(tickUntil([&] { return !callbacks(server).empty(); }, 60));
  // The fields are copied, because the vector that callbacks() returns is gone at the end of this
  // statement.
  const auto sent = callbacks(server).front().fields;
  const std::map<std::string, std::string> expected{{"int_age", "7"},
                                                    {"int_coppa", "1"},
                                                    {"int_coppa_eu", "1"},
                                                    {"int_parental_check", "1"},
                                                    {"int_agree", "1"},
                                                    {"int_callback", "1"},
                                                    {"int_iba", "0"},
                                                    {"str_country", "EU"},
                                                    {"str_content_rating", "G"},
                                                    {"str_os", "LNX"},
                                                    {"int_btn_consent", "1"}};
  // The whole maps are compared, so an extra field fails the test just as a missing one does.
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(downloads(server), 1);
  // The condition is never true, so this runs to its limit. By then int_callback, which was sent
  // as "1", has to read "0".
  tickUntil([] { return false; }, 5);
  EXPECT_EQ(textOf(PrivacyPolicy::INS().getGlobalValue("int_callback")), "0");

  start();
  ASSERT_TRUE(tickUntil(settled, 30));
  EXPECT_FALSE(showsPopup());
  // Both counts are the same as before the second start, and the settled state comes without a
  // popup.
  EXPECT_EQ(downloads(server), 1);
  EXPECT_EQ(callbacks(server).size(), 1U);
  EXPECT_TRUE(BootUp::instance().isCoppaEU());
  EXPECT_EQ(PrivacyPolicy::INS().btnMainConsent()->scaleX(), 1);
}

TEST_F(ConsentStart, TheCornerMenuShowsThePrivacyTextAndReopensTheSettings) {
  start();
  machine().native().advertisingId = std::make_shared<SettableAdvertisingId>();
  ASSERT_TRUE(tickUntil(showsPopup));
  // At 30 the agree popup follows the age popup directly; at 7, in the test above, the parents'
  // task comes between them.
  enterAge("30");
  tap("btn_ok");
  tap("btn_agree");
  ASSERT_TRUE(tickUntil(settled, 10));
  EXPECT_TRUE(BootUp::instance().isIBA());
  Clip* privacy = PrivacyPolicy::INS().btnMainPrivacy();
  Clip* consent = PrivacyPolicy::INS().btnMainConsent();
  // The buttons can be tapped only once both hang in the corner menu, that is, have a BtnConfig
  // above them.
  ASSERT_TRUE(tickUntil([&] { return privacy->ancestor<BtnConfig>() && consent->ancestor<BtnConfig>(); }, 12 * 30));
  runner().tick(30);
  shot("consent-title-corner-menu");
  EXPECT_GT(Player::pointOn(*privacy).x, Player::pointOn(*consent).x - 200);

  tap(*privacy);
  EXPECT_TRUE(privacyShown());
  tap(PrivacyPolicy::INS().child("btnClose"));
  // The hook is set after the first consent has settled, so it counts only what the settings
  // announce. Changing the answer there must not raise CONSENT_ACQUIRE again.
  int announced = 0;
  Hooks counting;
  counting.on(BootUp::instance(), BootUp::CONSENT_ACQUIRE, [&announced] { ++announced; });
  // From the menu the parents' task comes first even though the age given was 30.
  tap(*consent);
  ASSERT_NE(element("prtask_sum"), nullptr);
  ASSERT_TRUE(solveTask());
  settledShot("consent-settings");
  tap("btn_no");
  EXPECT_FALSE(showsPopup());
  tickUntil([] { return false; }, 3);
  EXPECT_FALSE(BootUp::instance().isIBA());
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(textOf(PrivacyPolicy::INS().getGlobalValue("int_from_menu")), "1");
  for (const char* line : {"[BootUp] ==== THE CONSENT IS SETTLED ====",
                           "[BootUp] rights: storage false create false select false measure false",
                           "[BootUp] advertiserId advertising-1 trackingId none", "int_iba = 0"}) {
    EXPECT_TRUE(machine().log().contains(line)) << line;
  }
}

}  // namespace
}  // namespace ladle
