/*
 * Plays the whole game by taps, Back keys and frame ticks, and compares what the stage shows with
 * the requests the loopback server received and the addresses the device was asked to open. Each
 * test starts with startAs, which installs the answering function; a changed authentication answer
 * is wrapped round that function next, before ticking lets the request out. Control then passes to
 * a Player, which walks to the dish menu, where the more-games button opens the list and Back
 * opens the leave dialog with its banner. What sheet_ has kept on the way is saved under name_ at
 * tear-down.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "display/bitmap.h"
#include "display/runtime.h"
#include "display/text/text_field.h"
#include "promo/banner/banner_carousel.h"
#include "promo/banner/banner_holder.h"
#include "promo/banner/banner_thumbnail.h"
#include "promo/banner/orvane_banner.h"
#include "promo/orvane.h"
#include "promo_game.h"
#include "support/player.h"
#include "support/stage_sheet.h"

namespace ladle {
namespace {

using testing::Contains;
using testing::SizeIs;

constexpr const char* kListFile = "halvorn/moreApps/list_5c1e7a90b3d24f68a1c09e47d2b6f835.jsn";

// Looks the clip up afresh at each call and gives null when there is none; rows() and row()
// dereference it unchecked, so they are for use once listOpen() holds.
Clip* list() { return stage().find<Clip>("moreGamesApp"); }
bool listOpen() { return list() && list()->visible() && list()->onStage(); }
/// The rows' inner holder, whose height is the list's scroll position.
Node& rows() { return *list()->children()[1]->children().front(); }
// Counts the row clips in the holder, not the games: after a scroll the same index may show
// another game. The cast to a reference throws if the child is no Clip.
Clip& row(int index) { return dynamic_cast<Clip&>(*rows().children()[static_cast<std::size_t>(index)]); }
// One child is there without a picture, so an icon counts as loaded from the second child on.
bool rowHasIcon(int index) { return row(index).child("ico").children().size() > 1; }

class MoreGamesInPlay : public testing::Test, public PromoGame {
 protected:
  void TearDown() override { sheet_.save(name_); }
  /// The server's authentication answer, changed before it goes out.
  void changeAuthentication(std::function<void(nlohmann::json&)> change) {
    // The init capture copies the present respond before the assignment replaces it, so the new
    // function calls the old one and not itself. startAs sets respond outright, which would drop a
    // wrapper put on earlier.
    respond = [base = respond, change](const LoopbackServer::Call& call) {
      LoopbackServer::Reply reply = base(call);
      if (!call.fields.contains("r") || call.fields.at("r") != "getAuth/index") return reply;
      auto answer = nlohmann::json::parse(reply.body);
      change(answer);
      reply.body = answer.dump();
      return reply;
    };
  }
  /// The server's list with three more games, drawn beside the others, so that it is long enough to scroll.
  void withLongerList() {
    // The address is captured by value because the change runs later, when the request comes in.
    changeAuthentication([address = server.address()](nlohmann::json& answer) {
      int id = 900;
      for (const auto& [slug, title] : {std::pair{"dino_dig", "Dino Dig"}, std::pair{"choo_train", "Choo-Choo Town"},
                                        std::pair{"fish_pond", "Fishing Friends"}}) {
        answer["moreapps"]["games"].push_back({{"campaign_id", 90},
                                               {"id_game", ++id},
                                               {"title", title},
                                               {"icon_url", address + "promo/games/" + slug + ".png"},
                                               {"icon_last_update", "20261201"},
                                               {"market_url", std::string("market://details?id=com.halvorn.") + slug},
                                               {"priority", 0},
                                               {"featured", 0}});
      }
      answer["moreapps"]["total"] = answer["moreapps"]["games"].size();
    });
  }
  /// From the title to the dish menu, where the more-games button stands.
  void toTheMenu(Player& player) {
    player.playUntil([] { return Player::hostFrame() == 2; });
    player.wait(20);
  }

  const char* name_ = "more_games";
  StageSheet sheet_{2};
};

TEST_F(MoreGamesInPlay, TheListScrollsOpensAStorePageAndClosesOnBack) {
  name_ = "more_games_list";
  startAs(Who::Adult);
  withLongerList();
  ASSERT_TRUE(tickUntilAuthenticated());
  Player player(runner());
  toTheMenu(player);
  sheet_.keep("the dish menu");
  player.tap("main.btnMore");
  ASSERT_TRUE(listOpen());
  tickFor(2);
  EXPECT_THAT(callsTo("sendData/moreappsImpression"), SizeIs(1));
  // The icons come one after another.
  player.waitUntil([] { return rowHasIcon(0) && rowHasIcon(8); }, 600);
  sheet_.keep("the list, its icons loaded");

  // A drag up moves the rows up, and they glide on after the finger has gone.
  const double top = rows().y();
  const Point from = Player::pointOn(row(6));
  player.drag(from, {from.x, from.y - 200});
  tickFor(20);
  // The finger covers 200, so the strict comparison passes only if the rows went further, which is
  // the glide during the 20 ticks.
  EXPECT_LT(rows().y(), top - 200);
  sheet_.keep("dragged up");

  // A tap on a row opens its game's store page and reports it; the list stays open.
  player.tap(Player::pointOn(row(7)));
  tickFor(2);
  const auto clicks = callsTo("sendData/moreappsClick");
  // callsTo goes through all calls so far, so a count of one also shows that the drag begun on row
  // 6 reported no click.
  ASSERT_THAT(clicks, SizeIs(1));
  EXPECT_THAT(machine().device().opened, Contains(testing::StartsWith("market://details?id=com.halvorn.")));
  EXPECT_TRUE(listOpen());

  // Back closes the list, and goes no further: the game's own leave dialog does not open.
  runner().key(DeviceKey::Back);
  tickFor(2);
  EXPECT_FALSE(listOpen());
  EXPECT_EQ(stage().find<Node>("leaveui"), nullptr);
  sheet_.keep("closed on Back");
  // A second Back is the game's.
  runner().key(DeviceKey::Back);
  tickFor(2);
  EXPECT_NE(stage().find<Node>("leaveui"), nullptr);
}

TEST_F(MoreGamesInPlay, TheExitDialogShowsTheCarousel) {
  name_ = "exit_dialog_carousel";
  startAs(Who::Adult);
  ASSERT_TRUE(tickUntilAuthenticated());
  Player player(runner());
  toTheMenu(player);
  runner().key(DeviceKey::Back);
  tickFor(6);
  OrvaneBanner& banner = Orvane::banner();
  ASSERT_TRUE(banner.isUp());
  const Clip& carousel = banner.carousel()->clip();
  EXPECT_TRUE(carousel.onStage());
  EXPECT_FALSE(carousel.child<TextField>("txt").text().empty());
  player.waitUntil([&] { return carousel.child("icoCont").children().size() > 1; }, 120);
  tickFor(12);
  sheet_.keep("the exit dialog with the carousel");
  EXPECT_THAT(callsTo("sendData/impression"), SizeIs(1));
  EXPECT_THAT(callsTo("campaign/view"), SizeIs(1));

  // The caption below takes these ticks as five seconds: 30 a second makes 150, and one is left
  // over. Index 1 and a second impression then show that the carousel has moved on by one game.
  tickFor(151);
  sheet_.keep("five seconds later, the next game");
  EXPECT_EQ(banner.carousel()->index(), 1);
  EXPECT_THAT(callsTo("sendData/impression"), SizeIs(2));

  // A tap on the game's icon reports it and opens its store page.
  const auto& icons = carousel.child("icoCont").children();
  // The container holds other children too, so the thumbnail is found by name. The iterator yields
  // a smart pointer, hence the two dereferences below.
  const auto shown = std::ranges::find_if(icons, [](const auto& icon) { return icon->name() == "thumbnail"; });
  ASSERT_NE(shown, icons.end());
  player.tap(Player::pointOn(**shown));
  tickFor(2);
  EXPECT_THAT(server.calls(),
              Contains(testing::Field(&LoopbackServer::Call::target, testing::HasSubstr("sendData/click"))));
  EXPECT_THAT(machine().device().opened, Contains(testing::StartsWith("market://details?id=com.halvorn.")));
}

TEST_F(MoreGamesInPlay, TheExitDialogShowsThreeGamesOnTheirShelfWhenTheServerAsks) {
  name_ = "exit_dialog_three_games";
  startAs(Who::Adult);
  changeAuthentication([](nlohmann::json& answer) { answer["banner_version"] = 1; });
  ASSERT_TRUE(tickUntilAuthenticated());
  Player player(runner());
  toTheMenu(player);
  tickFor(30);  // the thumbnails' and the backgrounds' pictures come down with the set
  runner().key(DeviceKey::Back);
  tickFor(6);
  OrvaneBanner& banner = Orvane::banner();
  ASSERT_TRUE(banner.isUp());
  std::vector<const BannerThumbnail*> shown;
  // Other kinds of node may hang in the holder, so the cast picks out the thumbnails. The pointers
  // are borrowed from the holder and hold only while it keeps its children.
  for (const auto& child : banner.holder()->children()) {
    if (const auto* thumbnail = dynamic_cast<const BannerThumbnail*>(child.get())) shown.push_back(thumbnail);
  }
  ASSERT_THAT(shown, SizeIs(3));
  for (const BannerThumbnail* thumbnail : shown) EXPECT_TRUE(thumbnail->loaded());
  sheet_.keep("the exit dialog with three games");
  const auto impressions = callsTo("sendData/impression");
  ASSERT_THAT(impressions, SizeIs(1));
  // One request names all three games, as pairs joined by commas; text may follow the third pair,
  // hence StartsWith.
  EXPECT_THAT(impressions[0].fields.at("id_campaigns"), testing::StartsWith("31_301,32_302,33_303"));

  player.tap(Player::pointOn(*shown[1]));
  tickFor(2);
  EXPECT_THAT(machine().device().opened, Contains("market://details?id=com.halvorn.rocketcrayons"));
}

TEST_F(MoreGamesInPlay, AHolderPlacedInASceneShowsTheBannerInItUntilItLeaves) {
  startAs(Who::Adult);
  ASSERT_TRUE(tickUntilAuthenticated());
  Player player(runner());
  toTheMenu(player);
  auto made = createSymbol(std::string(BannerHolder::kSymbol));
  made->setName("holder");
  made->setPosition({250, 400});
  made->setScale(0.5);  // as a scene might place it: 390 by 150
  Node& scene = stage().make<Node>();
  scene.setName("scene");
  auto& holder = dynamic_cast<BannerHolder&>(scene.add(std::move(made)));
  tickFor(6);
  OrvaneBanner& banner = Orvane::banner();
  ASSERT_TRUE(banner.isUp());
  EXPECT_EQ(banner.holder()->parent(), &holder);
  EXPECT_EQ(banner.params().type, "horizontal");
  EXPECT_EQ(banner.params().box.width, 390);
  EXPECT_EQ(banner.params().box.height, 150);
  // The area is smaller than the box, 371 of 390 across and 132 of 150 down, and a thumbnail of
  // 121 fits both ways.
  EXPECT_EQ(banner.params().area.x, 10);
  EXPECT_EQ(banner.params().area.width, 371);
  EXPECT_EQ(banner.params().area.height, 132);
  EXPECT_EQ(banner.params().thumbSize, 121);
  EXPECT_FALSE(holder.child("orvane_btn").visible());
  EXPECT_EQ(BannerHolder::getInstance(scene), &holder);

  // Nothing tells the banner to close; taking the holder out of the scene has to bring it down
  // within two ticks.
  holder.remove();
  tickFor(2);
  EXPECT_FALSE(banner.isUp());
}

TEST_F(MoreGamesInPlay, TheListShowsFromItsCacheOnAStartWithTheServerDown) {
  name_ = "more_games_offline";
  startAs(Who::Adult);
  ASSERT_TRUE(tickUntilAuthenticated());
  Player first(runner());
  toTheMenu(first);
  first.tap("main.btnMore");
  // Every icon comes down and is kept.
  ASSERT_TRUE(tickUntil([&] { return machine().files().list(Folder::Documents, "halvorn/moreApps").size() >= 4; }));
  // Four entries on disk do not yet prove that the icons of rows 0 and 5 are in, so the download
  // gets 600 more ticks.
  tickFor(600);

  startAs(Who::Adult, false);
  Player player(runner());
  toTheMenu(player);
  runner().network(true);  // the button asks whether the network is there; the server itself stays silent
  // Set after startAs, which installs a respond of its own, and before the tap, so that nothing
  // asked from there on gets more than a 503.
  respond = [](const LoopbackServer::Call&) { return LoopbackServer::Reply{.status = 503}; };
  player.tap("main.btnMore");
  ASSERT_TRUE(listOpen());
  tickFor(4);
  sheet_.keep("from the cache, with the server down");
  EXPECT_EQ(row(0).child<TextField>("txtTitle").text(), "Bubble Bath Pets");
  EXPECT_TRUE(rowHasIcon(0));
  EXPECT_TRUE(rowHasIcon(5));
}

TEST_F(MoreGamesInPlay, KeepsNoListForAnEuPlayerWithoutConsent) {
  startAs(Who::EuWithoutConsent);
  ASSERT_TRUE(tickUntilAuthenticated());
  Player player(runner());
  toTheMenu(player);
  player.tap("main.btnMore");
  ASSERT_TRUE(listOpen());
  // An icon in the row shows that list and picture did arrive; the empty folders below then mean
  // that nothing was kept.
  player.waitUntil([] { return rowHasIcon(0); }, 300);
  for (const Folder folder : {Folder::Storage, Folder::Documents}) {
    EXPECT_FALSE(machine().files().exists(folder, kListFile));
    EXPECT_TRUE(machine().files().list(folder, "halvorn/moreApps").empty());
  }
}

}  // namespace
}  // namespace ladle
