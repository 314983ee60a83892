#include <gmock/gmock.h>

#include <optional>

#include "display/runtime.h"
#include "platform/files.h"
#include "promo/interstitial/interstitial_ads.h"
#include "promo/interstitial/pic_loader.h"
#include "promo_game.h"
#include "support/player.h"
#include "support/stage_sheet.h"

namespace ladle {
namespace {

using testing::SizeIs;

/// The stuffed shells: a dish without a choice to make on the way.
constexpr const char* kShellsCard = "main.stepMC.select_mc.p3";

Node* interstitial() { return stage().find<Node>("interstitialAds"); }

/// Whether each object on the stage shows, bottom first.
std::vector<bool> stageVisibility() {
  std::vector<bool> shown;
  for (const auto& child : stage().children()) shown.push_back(child->visible());
  return shown;
}

class MealEnd : public testing::Test, public PromoGame {
 protected:
  void TearDown() override {
    sheet_.save(std::string("interstitial_") + testing::UnitTest::GetInstance()->current_test_info()->name());
  }

  /// From the title through a whole dish to the moment its meal has been eaten and the interstitial comes.
  void cookUntilTheInterstitial(Player& player) {
    player.playUntil([] { return Player::hostFrame() == 2; });
    player.wait(20);
    player.tap(kShellsCard);
    player.onFrame = [&] {
      if (!interstitial()) before_ = stageVisibility();
    };
    player.playUntil([] { return interstitial() != nullptr; });
    player.onFrame = {};
  }

  std::vector<bool> before_;
  StageSheet sheet_{3};
};

TEST_F(MealEnd, EndsWithTheInterstitialOverTheFrozenGameAndTheGameComesBackWhole) {
  startAs(Who::Adult);
  ASSERT_TRUE(tickUntilAuthenticated());
  Player player(runner());
  cookUntilTheInterstitial(player);
  sheet_.keep("the meal is eaten");

  // The game is hidden behind its still picture while the backdrop fades in and the advert slides up.
  EXPECT_FALSE(Player::sees("main"));
  tickFor(4);
  sheet_.keep("the backdrop fades in");
  tickFor(10);
  sheet_.keep("the advert slides up");
  tickFor(22);
  sheet_.keep("the advert is up");
  ASSERT_NEAR(interstitial()->y(), 0, 3);
  const auto impressions = callsTo("sendData/interstitialImpression");
  ASSERT_THAT(impressions, SizeIs(1));
  EXPECT_EQ(impressions[0].fields.at("id_campaign"), "31");

  player.tap(Player::pointOn(interstitial()->child<Node>("close")));
  tickFor(2);
  sheet_.keep("the close button slides it away");
  player.waitUntil([] { return interstitial() == nullptr; }, 90);
  tickFor(2);
  sheet_.keep("the game is back");
  EXPECT_EQ(stageVisibility(), before_);
  EXPECT_TRUE(Player::sees("main.btnReplay"));

  // And play goes on: Replay leads back to the dish menu.
  player.tap("main.btnReplay");
  player.waitUntil([] { return Player::hostFrame() == 2; });
}

TEST_F(MealEnd, ShowsFromTheCacheOnAStartWithTheServerDown) {
  startAs(Who::Adult);
  ASSERT_TRUE(tickUntilAuthenticated());
  // The set is kept, and the pictures it names come down as soon as it is laid out.
  ASSERT_TRUE(tickUntil([&] { return machine().files().list(Folder::Documents, PicLoader::kFolder).size() >= 3; }));
  EXPECT_TRUE(machine().files().exists(Folder::Documents, InterstitialAds::setFile()));

  startAs(Who::Adult, false);
  Player player(runner());
  cookUntilTheInterstitial(player);
  tickFor(40);
  sheet_.keep("from the cache, offline");
  const auto& creative = dynamic_cast<const Bitmap&>(*interstitial()->child<Node>("creative").children().front());
  ASSERT_TRUE(creative.picture());
  EXPECT_EQ(creative.picture()->width, 1280) << "the 16:9 creative";
  EXPECT_TRUE(interstitial()->child<Bitmap>("frame").picture());
  player.tap(Player::pointOn(interstitial()->child<Node>("creative")));
  EXPECT_EQ(interstitial(), nullptr);
  EXPECT_THAT(machine().device().opened, testing::Contains("market://details?id=com.halvorn.bubblepets"));
}

TEST_F(MealEnd, KeepsNoSetOfAnEuPlayerWithoutConsentAndStillShowsTheServers) {
  startAs(Who::EuWithoutConsent);
  ASSERT_TRUE(tickUntilAuthenticated());
  Player player(runner());
  cookUntilTheInterstitial(player);
  tickFor(40);
  EXPECT_TRUE(interstitial()->visible());
  for (const Folder folder : {Folder::Storage, Folder::Documents}) {
    EXPECT_FALSE(machine().files().exists(folder, InterstitialAds::setFile()));
    EXPECT_FALSE(machine().files().exists(folder, "halvorn/interstitialAds/support.tss"));
  }
  // Its pictures are the game's own business, and stay in its own folder.
  EXPECT_TRUE(machine().files().list(Folder::Documents, PicLoader::kFolder).empty());
  EXPECT_FALSE(machine().files().list(Folder::Storage, PicLoader::kFolder).empty());
}

}  // namespace
}  // namespace ladle
