/*
 * Feeds the game consent scripts that break the language in different ways and checks that it
 * still starts. Every case gets its own ConsentGame, whose server returns the broken text for the
 * script request and normal answers for the rest. The game must then reach the initialised state
 * without a popup, log a warning, and keep the script out of its store. Values set before the
 * fault must survive, which is why each script begins with int_coppa=1.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "consent_game.h"
#include "platform/stores.h"
#include "privacy/boot_up.h"
#include "privacy/ctrl_eu.h"
#include "privacy/privacy_policy.h"

namespace ladle {
namespace {

// Wraps a command in the given number of conditionals, from the inside out: nested(1) is "if
// (1==1) [ int_deep=1; ] ". Every condition is true and well formed, so depth is the only thing
// that can get the result refused.
std::string nested(int depth) {
  std::string list = "int_deep=1;";
  for (int i = 0; i < depth; ++i) list = "if (1==1) [ " + list + " ] ";
  return list;
}

struct Broken {
  const char* what;
  std::string script;
};

// Each of these breaks the forms of the language. The game must go on as after a failed download, keep the age the
// player gave, and never remember the script.
TEST(BrokenScript, IsLoggedForgottenAndLeadsOnToTheGame) {
  // Left open on purpose: each case that uses it adds its own element and the closing braces.
  const std::string popup = " popup_group:{ popup_a:{ ";
  const Broken cases[] = {
      {"a command without \"=\"", "onStart:' int_coppa=1; int_x 5;'"},
      {"a condition without an operator", "onStart:' int_coppa=1; if (int_x) [ int_y=1; ] '"},
      {"a block without \"if\"", "onStart:' int_coppa=1; (int_x==1) [ int_y=1; ] '"},
      {"a conditional without parentheses", "onStart:' int_coppa=1; if int_x==1 [ int_y=1; ] '"},
      {"an element of no kind", "onStart:' int_coppa=1;'" + popup + "zzz_a:{ x:'1'} } }"},
      {"an element without a prefix", "onStart:' int_coppa=1;'" + popup + "plain:{ x:'1'} } }"},
      {"a popup that is not there", "onStart:' int_coppa=1;'" + popup + "ctrl_a:{ onStart:'goto=popup_b;'} } }"},
      {"popups that lead to each other",
       "onStart:' int_coppa=1;' popup_group:{ popup_a:{ ctrl_a:{ onStart:'goto=popup_b;'} } "
       "popup_b:{ ctrl_b:{ onStart:'goto=popup_a;'} } }"},
      {"conditionals nested too deeply", "onStart:' int_coppa=1; " + nested(40) + "'"},
      {"a popup part without a body", "onStart:' int_coppa=1;' popup_group: nothing here"},
      {"a brace left open", "onStart:' int_coppa=1;' popup_group:{ popup_a:{ ctrl_a:{ x:'1'}"},
      {"no popup and no way to the game", "onStart:' int_coppa=1;'"},
      {"a script far too long", "onStart:' int_coppa=1;'" + std::string(CtrlEU::kMostScriptBytes, ' ')},
  };
  for (const Broken& broken : cases) {
    // A new game for each case brings a new data folder, so neither a stored age nor a remembered
    // script carries over.
    ConsentGame game;
    game.respond = [&](const LoopbackServer::Call& call) -> LoopbackServer::Reply {
      if (call.fields.contains("application_id")) return {.body = broken.script};
      return game.routes.answer(call);
    };
    game.start();
    ASSERT_TRUE(game.tickUntil([] { return BootUp::instance().isInit(); }, 20)) << broken.what;
    EXPECT_FALSE(ConsentGame::showsPopup()) << broken.what;
    // The overlong script is the limit in spaces plus its opening command, so it is over by the
    // length of that command. It is refused whole, and int_coppa=1 does not take effect; in every
    // other case the command has run before the fault is met.
    const bool kept = broken.script.size() <= CtrlEU::kMostScriptBytes;
    EXPECT_EQ(BootUp::instance().isCoppa(), kept) << broken.what;
    // A remembered script would be used again at a later start, and the player would meet the same
    // fault each time.
    EXPECT_NE(platform().stores().open(CtrlEU::kStore).text("defaultSettingsData"), broken.script) << broken.what;
    const auto& warnings = game.machine().log().warnings;
    // The log may hold other warnings as well, so one line with these words is enough.
    EXPECT_TRUE(std::ranges::any_of(warnings, [](const std::string& line) {
      return line.find("cannot lead on") != std::string::npos;
    })) << broken.what;
  }
}

}  // namespace
}  // namespace ladle
