/*
 * Covers starts in which no usable answer comes from the server: none is named, the address is
 * dead, the certificate is not accepted, or the reply is too slow. In each case the game must
 * settle within a set number of frames on its built-in values and show no popup. The server's list
 * of calls shows whether anything got through.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "consent_game.h"
#include "privacy/boot_up.h"
#include "privacy/privacy_policy.h"

namespace ladle {
namespace {

bool settled() { return BootUp::instance().isInit(); }
std::string value(std::string_view name) { return textOf(PrivacyPolicy::INS().getGlobalValue(name)); }

struct Fallback : testing::Test, ConsentGame {
  // The outcome shared by all the tests here. An unset int_agree reads as the text "null", and a
  // consent button scaled to 0 cannot be seen.
  void expectBuiltInValues() {
    EXPECT_FALSE(showsPopup());
    EXPECT_EQ(value("int_iba"), "0");  // no advertising identifier here, so tracking counts as limited
    EXPECT_EQ(value("int_callback"), "0");
    EXPECT_EQ(value("int_coppa"), "0");
    EXPECT_EQ(value("int_agree"), "null");
    EXPECT_EQ(PrivacyPolicy::INS().btnMainConsent()->scaleX(), 0);
  }
};

TEST_F(Fallback, WithoutAServerTheGameStartsAtOnce) {
  start(false);
  ASSERT_TRUE(tickUntil(settled, 2));
  expectBuiltInValues();
  EXPECT_TRUE(server.calls().empty());
}

TEST_F(Fallback, ADeadOrUntrustedServerLeadsOnToTheGame) {
  // Nothing listens on the first; the second is the stand-in, whose certificate the game has not been told to trust.
  for (const std::string& address : {std::string("https://127.0.0.1:1/"), server.address()}) {
    // start(false) leaves the options as they are, so this address is used without an authority
    // file. start(true) would overwrite the address and supply the file.
    options.settings.makerUrl = address;
    start(false);
    ASSERT_TRUE(tickUntil(settled, 10)) << address;
    expectBuiltInValues();
  }
  EXPECT_TRUE(server.calls().empty());
}

TEST_F(Fallback, ASlowServerIsWaitedForFiveSecondsAndThenIgnored) {
  respond = [this](const LoopbackServer::Call& call) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return routes.answer(call);
  };
  start();
  // Ticks the runner directly because tickUntil settles the network before each frame and would
  // wait for the slow answer, so the time limit would not be reached.
  runner().tick(PrivacyPolicy::POPUP_REQUST_DELAY);
  EXPECT_FALSE(settled());
  runner().tick(2);
  ASSERT_TRUE(settled());
  // These frames do settle the network, so the late answer can arrive now. The values checked next
  // must not change because of it.
  tickUntil([] { return false; }, 3);
  expectBuiltInValues();
}

}  // namespace
}  // namespace ladle
