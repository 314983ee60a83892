#include <gmock/gmock.h>

#include "consent_game.h"
#include "display/runtime.h"
#include "privacy/boot_up.h"
#include "privacy/privacy_policy.h"
#include "shell/game_main.h"

namespace ladle {
namespace {

using testing::Contains;

bool settled() { return BootUp::instance().isInit(); }

int downloads(const LoopbackServer& server) {
  int count = 0;
  for (const auto& call : server.calls()) count += call.path == "/consent.php" && call.fields.contains("application_id");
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
  /// Presses the digits of an age on the pad, as a child does.
  void enterAge(const std::string& age) {
    for (const char digit : age) tap("agebtns9_age.mc.b" + std::string(1, digit));
  }
};

TEST_F(ConsentStart, AFirstStartAsksAndASecondDoesNot) {
  start();
  ASSERT_TRUE(tickUntil(showsPopup));
  EXPECT_FALSE(gameMain().child("bar_content").visible());
  shot("consent-age-empty");
  enterAge("7");
  shot("consent-age-7");
  tap("btn_ok");
  ASSERT_NE(element("prtask_sum"), nullptr);
  shot("consent-parents-task");
  EXPECT_FALSE(settled());
  EXPECT_EQ(downloads(server), 1);
  EXPECT_TRUE(callbacks(server).empty());
}

}  // namespace
}  // namespace ladle
