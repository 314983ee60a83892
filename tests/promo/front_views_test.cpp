/*
 * Checks what the player sees of the front: the game list, the banner and the interstitial, with
 * the keys and events that open and close them. The tests start a game against the loopback
 * server, act through Orvane, and read the result from the views, from counted events and from the
 * calls received. Replacing respond makes the server slow or lets it fail.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "display/runtime.h"
#include "promo/banner/orvane_banner.h"
#include "promo/front_state.h"
#include "promo/interstitial/interstitial_ads.h"
#include "promo/more_games/more_games_app.h"
#include "promo/orvane.h"
#include "promo_game.h"
#include "shell/game_main.h"

namespace ladle {
namespace {

/// Counts one event of the front's.
struct Heard {
  Heard(std::string_view event) {
    // The hook keeps a pointer to this object, so a Heard must stay where it was made while it
    // listens.
    hooks.on(Orvane::DISPACHER(), event, [this] { ++times; });
  }
  int times = 0;
  Hooks hooks;
};

struct FrontViews : testing::Test, PromoGame {
  // These two read the front's state without a check and need a started game.
  static MoreGamesApp& list() { return *frontState().moreGames; }
  static InterstitialAds& interstitial() { return *frontState().interstitial; }
  static bool exitDialogOpen() {
    const Node* dialog = stage().find<Node>("leaveui");
    return dialog && dialog->visible();
  }
  /// Ticks until every icon of the list has come, so that a later start finds them on disk.
  bool tickUntilIconsLoaded() {
    return tickUntil([] {
      for (int i = 0; i < list().size(); ++i) {
        const GameInfo* game = list().getGameInfo(i);
        if (!game || !game->icon_bmp) return false;
      }
      // An empty list passes the loop untouched, so the size is checked to keep it from counting
      // as loaded.
      return list().size() > 0;
    });
  }
};

// The first Back must go to the list alone, closing it with one event; the second finds no list,
// adds no event and opens the game's leave dialog.
TEST_F(FrontViews, BackClosesAnOpenListAndOnlyThenReachesTheGame) {
  startAs(Who::Adult);
  ASSERT_TRUE(tickUntilAuthenticated());
  ASSERT_TRUE(tickUntil([] { return gameMain().currentFrame() > 1; }));
  Heard dismissed(Orvane::MORE_APPS_DISMISSED);
  Orvane::showMoreGamesApp(gameMain());
  ASSERT_TRUE(list().isOpen());
  runner().key(DeviceKey::Back);
  runner().tick();
  EXPECT_FALSE(list().isOpen());
  EXPECT_EQ(dismissed.times, 1);
  EXPECT_FALSE(exitDialogOpen()) << "the game did not hear the key";

  runner().key(DeviceKey::Back);
  runner().tick();
  EXPECT_EQ(dismissed.times, 1);
  EXPECT_TRUE(exitDialogOpen());
  // The goal is never met, so this simply lets a second of frames pass before the picture is
  // taken.
  tickUntil([] { return false; }, kFramesPerSecond);
  shot("promo-exit-dialog");
}

TEST_F(FrontViews, EachBannerShowsTheSetFetchedBeforeIt) {
  startAs(Who::Adult);
  // The next set comes only after a while, so that the banners shown meanwhile find none.
  respond = [consent = respond](const LoopbackServer::Call& call) {
    if (call.fields.contains("r") && call.fields.at("r") == "campaign/view") {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return consent(call);
  };
  ASSERT_TRUE(tickUntilAuthenticated());
  const auto show = [] { Orvane::show("horizontal", {200, 300, 386, 148}, gameMain(), {10, 10, 366, 128}, 120); };
  show();
  runner().tick(kFramesPerSecond / 5);
  EXPECT_TRUE(Orvane::banner().isUp()) << "the authentication's set";
  show();
  runner().tick(kFramesPerSecond / 5);
  EXPECT_FALSE(Orvane::banner().isUp()) << "the next set has not come yet";
  // The first two showings have each asked for a set by now, the second although it had none to
  // show.
  ASSERT_TRUE(tickUntil([this] { return callsTo("campaign/view").size() == 2; }, 30));
  show();
  runner().tick(kFramesPerSecond / 5);
  EXPECT_TRUE(Orvane::banner().isUp());
  Orvane::hide();
  EXPECT_FALSE(Orvane::banner().isUp());
}

// Both requests raise the displayed event and report an impression, yet one view is up: the first
// hide closes it with a single dismissal and the second finds nothing to close.
TEST_F(FrontViews, TwoInterstitialsAskedForAtOnceShowOneAndReportBoth) {
  startAs(Who::Adult);
  ASSERT_TRUE(tickUntilAuthenticated());
  ASSERT_TRUE(tickUntil([] { return gameMain().currentFrame() > 1; }));
  Heard displayed(Orvane::INTERSTITIAL_DISPLAYED);
  Heard dismissed(Orvane::INTERSTITIAL_DISMISSED);
  Orvane::showInterstitialAds(gameMain());
  Orvane::showInterstitialAds(gameMain());
  EXPECT_EQ(displayed.times, 2);
  ASSERT_TRUE(tickUntil([this] { return callsTo("sendData/interstitialImpression").size() == 2; }, 30));
  runner().tick(kFramesPerSecond);
  EXPECT_TRUE(interstitial().hide());
  EXPECT_EQ(dismissed.times, 1);
  EXPECT_FALSE(interstitial().hide());
}

TEST_F(FrontViews, AStartWithTheServerDownShowsWhatTheLastRunKept) {
  startAs(Who::Adult);
  ASSERT_TRUE(tickUntilAuthenticated());
  // The first run must have loaded its icons before it ends, or the second would have none on disk
  // to show.
  ASSERT_TRUE(tickUntilIconsLoaded());
  const int games = list().size();

  startAs(Who::Adult);
  // From here whatever is asked through respond gets status 503, so the list, its icons and the
  // interstitial set have to come from what the first run kept.
  respond = [](const LoopbackServer::Call&) -> LoopbackServer::Reply { return {.body = "down", .status = 503}; };
  ASSERT_TRUE(tickUntil([] { return Orvane::inited(); }));
  EXPECT_EQ(Orvane::master_id(), 0) << "the server gave nothing";
  EXPECT_TRUE(Orvane::moreGamesEnable());
  Heard displayed(Orvane::INTERSTITIAL_DISPLAYED);
  Orvane::showMoreGamesApp(gameMain());
  ASSERT_TRUE(list().isOpen());
  EXPECT_EQ(list().size(), games);
  ASSERT_TRUE(tickUntilIconsLoaded()) << "the icons come from the disk";
  shot("promo-list-server-down");
  runner().key(DeviceKey::Back);
  runner().tick();

  ASSERT_TRUE(interstitial().hasSet());
  Orvane::showInterstitialAds(gameMain());
  EXPECT_EQ(displayed.times, 1);
  tickUntil([] { return false; }, 2 * kFramesPerSecond);
  shot("promo-interstitial-server-down");
}

}  // namespace
}  // namespace ladle
