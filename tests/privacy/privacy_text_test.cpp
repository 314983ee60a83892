#include <gmock/gmock.h>

#include <algorithm>

#include "consent_game.h"
#include "display/text/text_field.h"
#include "platform/files.h"
#include "privacy/policy_entrance.h"
#include "privacy/privacy_policy.h"
#include "privacy/privacy_text.h"

namespace ladle {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A page of exactly `length` characters whose body ends with the word END.
std::string page(std::size_t length, bool closesBody = true) {
  const std::string head = "<html><body><p>";
  const std::string tail = closesBody ? " END</p></body></html>" : " END</p>";
  std::string words;
  while (head.size() + words.size() + tail.size() < length) words += "Words for grown-ups. ";
  words.resize(length - head.size() - tail.size());
  return head + words + tail;
}

struct PrivacyScreen : testing::Test, ConsentGame {
  void serve(const std::string& body, int status = 200) {
    respond = [this, body, status](const LoopbackServer::Call& call) -> LoopbackServer::Reply {
      if (call.path == "/privacy.mobile.html") return {.body = body, .status = status};
      return routes.answer(call);
    };
    open();
  }
  /// Starts the game against the maker's own page of rules, as a player reads them.
  void serveTheRules() {
    respond = nullptr;
    open();
  }
  void open() {
    start();
    runner().tick();
    runner().settle();
    runner().tick();
  }
  static TextField& text() { return PrivacyPolicy::INS().child<TextField>("txt"); }
  std::optional<std::string> cached() { return machine().files().readString(Folder::Storage, PrivacyText::kCacheFile); }
  int pageRequests() const {
    int count = 0;
    for (const auto& call : server.calls()) count += call.path == "/privacy.mobile.html";
    return count;
  }
};

TEST_F(PrivacyScreen, ShowsAndKeepsAPageLongEnoughOnly) {
  serve(page(PrivacyText::MIN_TEXT_LEN - 1));
  EXPECT_EQ(text().text(), PrivacyText::TXT_PLEASE_CONNECT);
  EXPECT_FALSE(cached());

  serve(page(PrivacyText::MIN_TEXT_LEN));
  EXPECT_THAT(text().text(), HasSubstr("END"));
  EXPECT_THAT(*cached(), HasSubstr("END</p></body>"));
  EXPECT_THAT(*cached(), Not(HasSubstr("</html>")));

  serve(page(PrivacyText::MIN_TEXT_LEN, false));
  EXPECT_THAT(text().text(), HasSubstr("END"));
}

TEST_F(PrivacyScreen, ShowsATextTooLongForTheCacheWithoutKeepingIt) {
  serve(page(PrivacyText::MIN_TEXT_LEN));
  ASSERT_TRUE(cached());
  serve(page(70'000) + "<script>document.write('run')</script>");
  EXPECT_THAT(text().text(), HasSubstr("END"));
  EXPECT_THAT(text().text(), Not(HasSubstr("run")));
  EXPECT_FALSE(cached());
}

TEST_F(PrivacyScreen, ScrollsWithinTheTextsEnds) {
  serveTheRules();
  PrivacyPolicy::INS().show(stage());
  Node& knob = PrivacyPolicy::INS().child("btnScroll");
  const double top = text().y();
  auto drag = [this](double from, double to) {
    runner().press(640, from);
    for (int step = 1; step <= 10; ++step) {
      runner().move(640, from + (to - from) * step / 10);
      runner().tick();
    }
    runner().release(640, to);
  };
  for (int i = 0; i < 20; ++i) drag(700, 60);
  EXPECT_DOUBLE_EQ(knob.y(), 295);
  EXPECT_LT(text().y(), top);
  shot("privacy-text-end");
  for (int i = 0; i < 20; ++i) drag(60, 700);
  EXPECT_DOUBLE_EQ(text().y(), top);
  EXPECT_DOUBLE_EQ(knob.y(), -260);
}

TEST_F(PrivacyScreen, AsksAgainAFewTimesWhileThePageIsMissing) {
  serve("", 500);
  EXPECT_EQ(text().text(), PrivacyText::TXT_PLEASE_CONNECT);
  for (int i = 0; i < 7 * PrivacyText::CALL_TRY_EVERY_SEC; i += 30) {
    runner().tick(30);
    runner().settle();
  }
  EXPECT_EQ(pageRequests(), 1 + PrivacyText::CALL_TRY_MAX);
}

/// How much wider the screen shows the close button than it is drawn: 1 when it keeps its shape.
double closeButtonStretch(int screenWidth, int screenHeight) {
  const Node& close = PrivacyPolicy::INS().child("btnClose");
  const Rect shown = close.stageBounds();
  const Rect drawn = close.localBounds();
  return (shown.width * screenWidth / kStageWidth) / (shown.height * screenHeight / kStageHeight) /
         (drawn.width / drawn.height);
}

// On a first start the screen shows the larger "please connect" message until the page arrives; the page must not
// keep that size, or the rules read larger than on every later start, which shows them from the cache.
TEST_F(PrivacyScreen, ReadsTheRulesAtOneSizeWhetherThePageCameFirstOrFromTheCache) {
  serveTheRules();
  const double fromThePage = text().style().size;
  serveTheRules();
  ASSERT_TRUE(cached());
  EXPECT_DOUBLE_EQ(text().style().size, fromThePage);
}

/// How far, in stage units, the close button stands from the nearest edge of the screen.
double closeButtonRoom() {
  const Rect shown = PrivacyPolicy::INS().child("btnClose").stageBounds();
  return std::min({shown.x, shown.y, kStageWidth - shown.right(), kStageHeight - shown.bottom()});
}

TEST_F(PrivacyScreen, KeepsItsShapeOnAWideScreenAndItsCloseButtonWellWithinEveryScreen) {
  constexpr double kRoom = 32;  // what a finger needs round the button, clear of the screen's edge
  for (const auto& [width, height] :
       {std::pair{1280, 768}, std::pair{1920, 1080}, std::pair{2560, 1080}, std::pair{1024, 768}}) {
    const std::string screen = std::to_string(width) + "x" + std::to_string(height);
    options.screenWidth = width;
    options.screenHeight = height;
    serveTheRules();
    PrivacyPolicy& rules = PrivacyPolicy::INS();
    rules.show(stage());
    const Node& close = rules.child("btnClose");
    // The close button comes in with the sheet: it is there from the first picture on.
    runner().tick();
    EXPECT_GT(close.shownPose().alpha, 0) << screen;
    EXPECT_GT(close.shownPose().scaleX, 0) << screen;
    runner().tick(PolicyEntrance::kTicks);
    EXPECT_GE(closeButtonRoom(), kRoom) << screen;
    EXPECT_FALSE(close.stageBounds().overlaps(rules.child("btnScroll").stageBounds())) << screen;
    if (width * kStageHeight > height * kStageWidth) {
      EXPECT_NEAR(closeButtonStretch(width, height), 1, 0.01) << screen;
    } else {
      EXPECT_EQ(rules.scaleX(), rules.scaleY()) << screen;
    }
    shot("privacy-text-" + screen);
  }
}

}  // namespace
}  // namespace ladle
