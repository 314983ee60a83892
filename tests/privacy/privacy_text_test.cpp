#include <gmock/gmock.h>

#include "consent_game.h"
#include "display/text/text_field.h"
#include "platform/files.h"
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
  serve(page(PrivacyText::MIN_TEXT_LEN * 3));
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

TEST_F(PrivacyScreen, KeepsItsShapeOnAWideScreenAndStaysWithinANarrowOne) {
  for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{2560, 1080}}) {
    options.screenWidth = width;
    options.screenHeight = height;
    serve(page(PrivacyText::MIN_TEXT_LEN));
    PrivacyPolicy::INS().show(stage());
    EXPECT_NEAR(closeButtonStretch(width, height), 1, 0.01) << width << "x" << height;
  }
  options.screenWidth = 1024;
  options.screenHeight = 768;
  serve(page(PrivacyText::MIN_TEXT_LEN));
  PrivacyPolicy::INS().show(stage());
  EXPECT_EQ(PrivacyPolicy::INS().scaleX(), PrivacyPolicy::INS().scaleY());
}

}  // namespace
}  // namespace ladle
