#include <ranges>
#include <string>

#include "app/application.h"
#include "display/runtime.h"
#include "privacy/btn_config.h"
#include "privacy/privacy_policy.h"
#include "support/playing_game.h"
#include "support/stage_sheet.h"

namespace ladle {
namespace {

constexpr const char* kRateButton = "main.rateus_btn";
constexpr int kRewardTicks = 150;  ///< how long the stand-in's rewarded advert must be watched

HeadlessOptions withAdverts(bool adverts) {
  HeadlessOptions options;
  if (adverts) options.settings.adverts = Adverts::StandIn;
  return options;
}

Clip* advert() { return stage().find("standInAdvert"); }

class Title : public testing::TestWithParam<bool>, public Headless<Application> {
 protected:
  Title() : Headless(withAdverts(GetParam())) {}

  /// Plays the title to its end, where Play waits.
  void reachPlay() {
    player.waitUntil([] { return Player::sees("main.stepMC.btnPlay") && Player::hostFrame() == 1; });
    player.wait(2 * kFramesPerSecond);
  }
  void closeAdvert() {
    player.waitUntil([] { return advert() != nullptr; });
    player.wait(kRewardTicks);
    player.tap(Player::pointOn(advert()->child("closeBtn")));
    player.wait(3 * kFramesPerSecond);  // the overlay behind the advert fades
  }

  Player player{runner};
};

// The rate button waits for a child's second visit to the title, and shows only where there is a rating to give.
TEST_P(Title, TheRateButtonComesOnTheSecondVisitAndOnlyWhereItCanRate) {
  const bool adverts = GetParam();
  reachPlay();
  ASSERT_NE(Player::find(kRateButton), nullptr);
  EXPECT_FALSE(Player::sees(kRateButton)) << "first visit";

  player.tap("main.stepMC.btnPlay");
  if (adverts) closeAdvert();
  player.waitUntil([] { return Player::hostFrame() == 2; });
  player.wait(20);
  player.tap("main.stepMC.p8");
  if (adverts) closeAdvert();
  player.waitUntil([] { return iceCreamHome() && Player::sees("main.stepMC.mc"); });
  player.wait(2 * kFramesPerSecond);
  player.tap(Player::pointOn(*iceCreamHome()));
  reachPlay();

  EXPECT_EQ(Player::sees(kRateButton), adverts) << "second visit";
  if (!adverts) return;
  player.tap(kRateButton);
  EXPECT_NE(stage().find("standInRate"), nullptr) << "the rate dialog";
}

// The corner menu sits in the screen's corner, which moves over the stage as the screen's shape changes; wherever it
// lands, the child must see its buttons whole, on the bare counter, and not on the cook or the food.
TEST(TitleCorner, TheCornerButtonsStandClearOfEveryDrawing) {
  constexpr int kSamples = 9;  ///< across each button, and down it
  StageSheet sheet(1);
  for (const auto& [width, height] : {std::pair{1280, 768}, std::pair{1920, 1080}, std::pair{1024, 768}}) {
    Headless<Application> game(HeadlessOptions{.screenWidth = width, .screenHeight = height});
    Player player{game.runner};
    Clip* privacy = nullptr;
    player.waitUntil([&] {
      privacy = PrivacyPolicy::INS().btnMainPrivacy();
      return privacy && privacy->ancestor<BtnConfig>() && Player::sees("main.stepMC.btnPlay");
    });
    Clip* consent = PrivacyPolicy::INS().btnMainConsent();
    consent->setScale(1, 1);  // as when the consent form offers the parents' settings
    player.wait(2 * kFramesPerSecond);
    sheet.keep(std::to_string(width) + "x" + std::to_string(height));

    const Clip& title = *Player::find("main.stepMC");
    for (const Clip* button : {privacy, consent}) {
      const Rect box = button->stageBounds();
      for (int i = 0; i < kSamples * kSamples; ++i) {
        const double u = (i % kSamples + 0.5) / kSamples - 0.5, v = (i / kSamples + 0.5) / kSamples - 0.5;
        if (u * u + v * v > 0.25) continue;  // the buttons are round
        const Point point = box.centre() + Point{u * box.width, v * box.height};
        // The backdrop, behind all, is the counter they are meant to stand on.
        for (const auto& drawing : title.children() | std::views::drop(1)) {
          if (drawing->contains(*button)) continue;
          EXPECT_FALSE(drawing->hitsShape(point))
              << width << "x" << height << " at " << point.x << "," << point.y << " on " << drawing->name();
        }
      }
    }
  }
  sheet.save("title-corners");
}

INSTANTIATE_TEST_SUITE_P(Adverts, Title, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "standIn" : "none"); });

}  // namespace
}  // namespace ladle
