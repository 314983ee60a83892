/*
 * Checks what the front sends to the server and keeps on the device for players with different
 * rights. A test starts the game as one kind of player, waits for the authentication, and then
 * compares the queries the loopback server received, or looks into the files and stores. Further
 * requests are brought about by opening the list, an interstitial and a banner after the
 * authentication.
 */
#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/settings.h"
#include "platform/stores.h"
#include "promo/device_record.h"
#include "promo/orvane.h"
#include "promo/storage_installed_games.h"
#include "promo_game.h"
#include "shell/game_main.h"

namespace ladle {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

struct FrontRequests : testing::Test, PromoGame {
  const std::string key = Settings().gameKey;
};

// What leaves the device follows the rights: the tracking id only under measurement, the installed games only under
// selection, the install flag only where the device's record may be kept.
TEST_F(FrontRequests, CarryWhatTheRightsAllowForEachPlayer) {
  // The last three hold the text expected in the query, where a withheld value is sent as the word
  // null and not left out.
  struct Case {
    Who player;
    const char* what;
    std::string install;
    std::string device;
    std::string installed;
  };
  const Case cases[] = {
      {Who::Adult, "an adult", "true", "advertising-1", key},
      {Who::Child, "a child", "true", "null", key},
      {Who::EuWithoutConsent, "an EU player without consent", "false", "null", "null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A game of its own for each player starts with no calls and no device record, on which the
    // single authentication and the install flag depend.
    PromoGame game;
    game.startAs(c.player);
    ASSERT_TRUE(game.tickUntilAuthenticated());
    const auto auth = game.callsTo("getAuth/index");
    ASSERT_THAT(auth, SizeIs(1));
    EXPECT_EQ(keysOf(auth[0]), "&key=" + key + "&install=" + c.install + "&udid=" + c.device +
                                   "&instantiate=true&installed_games=" + c.installed + "&age=G");

    Orvane::showMoreGamesApp(gameMain());
    ASSERT_TRUE(game.tickUntil([&] { return !game.callsTo("sendData/moreappsImpression").empty(); }, 60));
    // Each entry joins a campaign and its game, so 31_301 is game 301 of campaign 31. The
    // device_id here follows the same right as udid in the authentication.
    EXPECT_EQ(keysOf(game.callsTo("sendData/moreappsImpression")[0]),
              "&id_campaigns=31_301,32_302,33_303,34_304,35_305,36_306&master_id=4711&device_id=" + c.device);

    Orvane::showInterstitialAds(gameMain());
    ASSERT_TRUE(game.tickUntil([&] { return !game.callsTo("sendData/interstitialImpression").empty(); }, 30));
    EXPECT_EQ(keysOf(game.callsTo("sendData/interstitialImpression")[0]),
              "&id_campaign=31&master_id=4711&interstitial_creative_id=311&game_id=301&key=" + key +
                  "&device_id=" + c.device + "&age=G&installed_games=" + c.installed);

    Orvane::show("horizontal", {0, 0, 386, 148}, gameMain(), {10, 10, 366, 128}, 120);
    ASSERT_TRUE(game.tickUntil([&] { return !game.callsTo("campaign/view").empty(); }, 30));
    // The request for a banner set carries no device id for any of the three players.
    EXPECT_EQ(keysOf(game.callsTo("campaign/view")[0]), "&key=" + key + "&installed_games=" + c.installed + "&age=G");
    Orvane::hide();
  }
}

TEST_F(FrontRequests, KeepNothingOfAnEuPlayerWithoutConsent) {
  startAs(Who::EuWithoutConsent);
  ASSERT_TRUE(tickUntilAuthenticated());
  EXPECT_FALSE(DeviceRecord::load(DeviceRecord::UDID));
  const std::string kept[] = {std::string(StorageInstalledGames::DIRECTORY) + "/installedGames.str",
                              "halvorn/interstitialAds/data.jst", "halvorn/moreApps/list_" + key + ".jsn"};
  // Three files are looked for in three folders, nine checks, so a copy in an unexpected folder is
  // found as well.
  for (const Folder folder : {Folder::Storage, Folder::Documents, Folder::User}) {
    for (const std::string& file : kept) EXPECT_FALSE(machine().files().exists(folder, file)) << file;
  }
  EXPECT_FALSE(machine().stores().open(StorageInstalledGames::DIRECTORY).has("list"));
}

TEST_F(FrontRequests, AFirstStartRegistersTheDeviceAndALaterOneDoesNot) {
  startAs(Who::Adult);
  ASSERT_TRUE(tickUntilAuthenticated());
  EXPECT_EQ(DeviceRecord::load(DeviceRecord::UDID), "advertising-1");

  // The id changes between the starts, so the second shows two things: a record from before makes
  // install false whatever its value, and the new id replaces the old one.
  advertising->answer.id = "advertising-2";
  startAs(Who::Adult);
  ASSERT_TRUE(tickUntilAuthenticated());
  const auto auth = callsTo("getAuth/index");
  ASSERT_THAT(auth, SizeIs(2));
  EXPECT_EQ(auth[1].fields.at("install"), "false");
  EXPECT_EQ(auth[1].fields.at("udid"), "advertising-2");
  EXPECT_EQ(DeviceRecord::load(DeviceRecord::UDID), "advertising-2");
}

// The semicolon ends the rating, which is T&x=1#. Unescaped, the & would begin a parameter x and
// the # would cut the query off. The target is compared as sent, with %26, %3D and %23, and the
// fields as decoded.
TEST_F(FrontRequests, EscapeWhatWouldChangeTheQuery) {
  startAs(Who::Adult, true, "str_content_rating=str_T&x=1#;");
  ASSERT_TRUE(tickUntilAuthenticated());
  const auto auth = callsTo("getAuth/index");
  ASSERT_THAT(auth, SizeIs(1));
  EXPECT_THAT(auth[0].target, testing::EndsWith("&age=T%26x%3D1%23"));
  EXPECT_EQ(auth[0].fields.at("age"), "T&x=1#");
  EXPECT_FALSE(auth[0].fields.contains("x"));
}

}  // namespace
}  // namespace ladle
