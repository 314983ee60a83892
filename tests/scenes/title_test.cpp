#include <string>

#include "app/application.h"
#include "display/runtime.h"
#include "support/playing_game.h"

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

INSTANTIATE_TEST_SUITE_P(Adverts, Title, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "standIn" : "none"); });

}  // namespace
}  // namespace ladle
