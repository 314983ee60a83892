/*
 * Runs MoreGamesApp on a headless display without the game around it: feeds it server lists as
 * JSON, ticks frames so that it fetches icons, and checks its rows, its taps and its files. The
 * icon server gives the same picture for any request, so the number of calls tells which icons
 * were fetched and which came from memory or disk. A later start is played by a second display and
 * app on the same data folder, after the first have been destroyed. The last two tests check
 * version stamps and game keys alone, with no display.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "display/clip.h"
#include "display/text/text_field.h"
#include "platform/common/disk.h"
#include "promo/more_games/more_games_app.h"
#include "promo/orvane.h"
#include "stand_in_routes.h"
#include "storage_allowed.h"
#include "support/loopback_server.h"
#include "support/on_display.h"

namespace ladle {
namespace {

std::string iconBytes() {
  std::ifstream file(standInSite() / "promo/games/bubble_pets.png", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// A server that has one picture, under any name.
struct IconServer {
  LoopbackServer server{
      [picture = iconBytes()](const LoopbackServer::Call&) { return LoopbackServer::Reply{.body = picture}; }};
};

nlohmann::json gameObject(int campaign, int id, std::string title, const std::string& server, int featured = 0) {
  return {{"campaign_id", campaign},        {"id_game", id},
          {"title", std::move(title)},      {"icon_url", server + "icons/" + std::to_string(id) + ".png"},
          {"icon_last_update", "20261201"}, {"market_url", "market://details?id=com.halvorn.g" + std::to_string(id)},
          {"featured", featured},           {"priority", 0}};
}

struct MoreGamesList : testing::Test {
  IconServer icons;
  TemporaryFolder data;

  HeadlessOptions options(bool online) const {
    HeadlessOptions made{.dataFolder = data.path()};
    if (online) {
      made.settings.promoUrl = icons.server.address();
      made.settings.caFile = icons.server.caFile();
    }
    return made;
  }
  // Only the first game is featured. list(2) gives games 400 and 401 of campaign 40, which are
  // stored under the keys 40_400 and 40_401.
  nlohmann::json list(int count) const {
    nlohmann::json games = nlohmann::json::array();
    for (int i = 0; i < count; ++i)
      games.push_back(gameObject(40, 400 + i, "Game " + std::to_string(i), icons.server.address(), i == 0));
    return {{"total", count}, {"games", games}};
  }
};

// Goes by position, not by name: the skin's second child, that one's first child, then the row.
// Another order of children in the skin breaks it.
std::string titleOfRow(Node& skin, int row) {
  Node& rows = *skin.children()[1]->children().front();
  return dynamic_cast<Clip&>(*rows.children()[static_cast<std::size_t>(row)]).child<TextField>("txtTitle").text();
}

TEST_F(MoreGamesList, ShowsTheServersGamesTakesATapAndClosesOnce) {
  OnDisplay game(options(true));
  std::vector<std::string> tapped;
  MoreGamesApp app("5c1e7a90b3d24f68a1c09e47d2b6f835", [&](const GameInfo& info) { tapped.push_back(info.title); });
  nlohmann::json faulty = list(3);
  faulty["games"].push_back({{"campaign_id", "forty"}});  // a faulty game costs only itself
  // The total agrees with the four entries sent, so a size of 3 shows that the app counts the
  // games it could read.
  faulty["total"] = 4;
  app.newGamesListFromServer(faulty);
  ASSERT_EQ(app.size(), 3);

  int dismissed = 0;
  Hooks listening;
  listening.on(Orvane::DISPACHER(), Orvane::MORE_APPS_DISMISSED, [&] { ++dismissed; });
  app.show(stage());
  game.runner.tick(3);
  ASSERT_TRUE(app.isOpen());
  Node& skin = *stage().children().back();
  EXPECT_EQ(titleOfRow(skin, 1), "Game 1");

  // A tap on the second row opens its game; the list stays open.
  const Rect second = dynamic_cast<Clip&>(*skin.children()[1]->children().front()->children()[1]).stageBounds();
  game.tap(second.centre());
  game.runner.tick(2);
  EXPECT_EQ(tapped, std::vector<std::string>{"Game 1"});
  EXPECT_TRUE(app.isOpen());

  // A drag that starts on a row opens nothing.
  game.runner.press(second.centre().x, second.centre().y);
  game.runner.tick();
  // The finger goes 20 pixels away and comes back to its starting point, so only the move in
  // between tells this from a tap; the tick lets a frame see it there.
  game.runner.move(second.centre().x, second.centre().y - 20);
  game.runner.tick();
  game.runner.release(second.centre().x, second.centre().y);
  game.runner.tick();
  EXPECT_EQ(tapped.size(), 1u);

  game.runner.settle();
  game.runner.tick(120);
  game.tap(dynamic_cast<Clip&>(skin).child("mcHead.btnClose").stageBounds().centre());
  game.runner.tick();
  EXPECT_FALSE(app.isOpen());
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(app.hide());
  EXPECT_EQ(dismissed, 1);
}

// The list file's name contains the key, so the two constants have to change together.
constexpr const char* kKey = "5c1e7a90b3d24f68a1c09e47d2b6f835";
constexpr const char* kListFile = "halvorn/moreApps/list_5c1e7a90b3d24f68a1c09e47d2b6f835.jsn";

TEST_F(MoreGamesList, ComesBackFromDiskWithItsIconsOnAStartWithoutTheServer) {
  {
    // The block ends the first start: the app goes first, the display last, and only then does the
    // second start open the same folder.
    OnDisplay game(options(true));
    StorageAllowed rights;
    MoreGamesApp app(kKey, [](const GameInfo&) {});
    app.newGamesListFromServer(list(2));
    // Icons are tried one after another, the first after 30 frames.
    for (int frame = 0; frame < 120; ++frame) {
      game.runner.tick();
      game.runner.settle();
    }
    ASSERT_NE(app.getGameInfo(1), nullptr);
    EXPECT_TRUE(app.getGameInfo(1)->icon_bmp);
    EXPECT_EQ(icons.server.calls().size(), 2u);

    // A stored key that is not two integers names no folder, and is skipped.
    auto stored = platform().files().readString(Folder::Documents, kListFile);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, "40_400,40_401");
    platform().files().writeString(Folder::Documents, kListFile, "../../x_1," + *stored + ",40_9/..,40_402");
    // A damaged information file counts as absent.
    platform().files().write(Folder::Documents, "halvorn/moreApps/40/402/info.jsn", std::string("\x00\x05{\"ca", 6));
  }
  OnDisplay offline(options(false));
  StorageAllowed rights;
  MoreGamesApp app(kKey, [](const GameInfo&) {});
  EXPECT_TRUE(Orvane::moreGamesEnable());
  // Five keys were stored: two are malformed and 40_402 has a damaged information file, which
  // leaves 40_400 and 40_401.
  ASSERT_EQ(app.size(), 2);
  EXPECT_EQ(app.getGameInfo(0)->title, "Game 0");
  // No frame has run since the app was made, so the icon came from disk without waiting for one.
  EXPECT_TRUE(app.getGameInfo(0)->icon_bmp);
  EXPECT_TRUE(app.getGameInfo(1)->icon_bmp);
}

TEST_F(MoreGamesList, MergesALaterListKeepingItsOrderAndOldTitles) {
  OnDisplay game(options(true));
  StorageAllowed rights;
  MoreGamesApp app(kKey, [](const GameInfo&) {});
  app.newGamesListFromServer(list(3));
  for (int frame = 0; frame < 150; ++frame) {
    game.runner.tick();
    game.runner.settle();
  }
  const auto callsBefore = icons.server.calls().size();
  // The server drops the first game, renames the second, marks the third as new and puts a new one first.
  nlohmann::json later = list(3);
  // Erasing moves the rest down: index 0 is now game 401, which gets the new title, and index 1 is
  // game 402, which is featured.
  later["games"].erase(0);
  later["games"][0]["title"] = "Renamed";
  later["games"][1]["featured"] = 1;
  later["games"].insert(later["games"].begin(), gameObject(40, 499, "Newest", icons.server.address()));
  later["total"] = 3;
  app.newGamesListFromServer(later);
  ASSERT_EQ(app.size(), 4);
  EXPECT_EQ(app.getGameInfo(0)->title, "Game 0");  // kept until the next start
  EXPECT_EQ(app.getGameInfo(1)->title, "Game 1");  // a new title alone is not taken
  EXPECT_EQ(app.getGameInfo(3)->title, "Newest");  // a new game comes last
  // The file follows the server's new list and leaves out 40_400, while the app in memory keeps
  // that game first and puts 499 last.
  EXPECT_EQ(*platform().files().readString(Folder::Documents, kListFile), "40_499,40_401,40_402");
  for (int frame = 0; frame < 150; ++frame) {
    game.runner.tick();
    game.runner.settle();
  }
  // The new game's icon and the re-featured game's are fetched again; the others come from memory.
  EXPECT_EQ(icons.server.calls().size() - callsBefore, 2u);
}

TEST_F(MoreGamesList, FetchesOnlyIconsOnTheWeb) {
  OnDisplay game(options(true));
  MoreGamesApp app(kKey, [](const GameInfo&) {});
  nlohmann::json answer = list(3);
  answer["games"][0]["icon_url"] = "file:///etc/passwd";
  answer["games"][1]["icon_url"] = "market://details?id=x";
  app.newGamesListFromServer(answer);
  for (int frame = 0; frame < 200; ++frame) {
    game.runner.tick();
    game.runner.settle();
  }
  ASSERT_EQ(app.size(), 3);
  EXPECT_FALSE(app.getGameInfo(0)->icon_bmp);
  EXPECT_FALSE(app.getGameInfo(1)->icon_bmp);
  EXPECT_TRUE(app.getGameInfo(2)->icon_bmp);
  EXPECT_EQ(icons.server.calls().size(), 1u);
}

TEST(MoreGamesStamps, TheFirstDifferentDigitDecides) {
  struct Case {
    const char* before;
    const char* after;
    bool newer;
  };
  // Stamps are compared as text from the left, not as numbers: 9 to 10 is not newer because 9 is
  // above 1. When one runs out first, the longer is newer, as with 2026 and 20261.
  for (const Case& c : {Case{"20261201", "20261202", true}, Case{"20261202", "20261201", false},
                        Case{"2026", "20261", true}, Case{"202612", "2026", false}, Case{"20261201", "20261201", false},
                        Case{"9", "10", false}, Case{"", "1", true}, Case{"1a", "10", false}}) {
    EXPECT_EQ(isNewVersion(c.before, c.after), c.newer) << c.before << " -> " << c.after;
  }
}

TEST(MoreGamesKeys, OnlyTwoIntegersMakeAKey) {
  EXPECT_EQ(splitGameKey("12_345"), (std::pair{12, 345}));
  // The numbers name folders, as 40/402 does, so nothing but digits round one underscore may pass;
  // 99999999999 is refused because it is beyond a 32-bit int.
  for (const char* bad : {"", "12", "_3", "12_", "../1_2", "1_2/..", "-1_2", "1_2_3", "1_ 2", "99999999999_1"}) {
    EXPECT_FALSE(splitGameKey(bad)) << bad;
  }
}

}  // namespace
}  // namespace ladle
