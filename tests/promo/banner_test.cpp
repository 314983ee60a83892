/*
 * Drives the promotion banner on a simulated display and checks what it shows frame by frame. A
 * test loads a set of games made by bannerSet, builds the banner into a container on the stage,
 * then ticks the runner and reads the carousel or the thumbnails back. Loading comes before
 * building, since build uses up the waiting set. The last test needs no display and checks how a
 * store address becomes a title.
 */
#include <gtest/gtest.h>

#include "display/clip.h"
#include "display/text/text_field.h"
#include "promo/banner/banner_carousel.h"
#include "promo/banner/banner_thumbnail.h"
#include "promo/banner/game_ids.h"
#include "promo/banner/orvane_banner.h"
#include "support/on_display.h"

namespace ladle {
namespace {

// Game ids count from 300 as numbers and campaign ids from 30 as text, so bannerSet(2) holds games
// 300 and 301 of campaigns "30" and "31".
nlohmann::json bannerSet(int games) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < games; ++i) {
    list.push_back({{"game_id", 300 + i},
                    {"campaign_id", std::to_string(30 + i)},
                    {"icon", "game" + std::to_string(i) + ".png"},
                    {"market_url", "market://details?id=com.halvorn.g" + std::to_string(i)},
                    {"name", "Game number " + std::to_string(i)}});
  }
  return {{"total", games}, {"games", list}};
}

// The leave dialog's rectangle: the horizontal template scaled to 386 by 148.
const BannerParams kHorizontal{
    .type = "horizontal", .box = {300, 400, 586, 225}, .area = {15, 15, 564, 200}, .thumbSize = 184};

struct Banner : testing::Test, OnDisplay {
  OrvaneBanner banner;
  Node& container = stage().make<Node>();

  std::string title() const { return banner.carousel()->clip().child<TextField>("txt").text(); }
};

// Five seconds are 150 frames, so the index must hold through those and change on the next.
// (expected + 4) % 5 is the index before the step: 0 when 1 is expected, 4 before the wrap to 0.
TEST_F(Banner, TheCarouselStepsEveryFiveSecondsAndWrapsBothWays) {
  banner.loadBannerImages(bannerSet(5), 7);
  ASSERT_TRUE(banner.hasNext());
  banner.build(kHorizontal, container);
  ASSERT_TRUE(banner.isUp());
  BannerCarousel& carousel = *banner.carousel();
  EXPECT_EQ(title(), "GAME NUMBER 0");
  // At 30 frames a second the step comes on the 151st frame.
  for (const int expected : {1, 2, 3, 4, 0}) {
    runner.tick(150);
    EXPECT_EQ(carousel.index(), (expected + 4) % 5);
    runner.tick(1);
    EXPECT_EQ(carousel.index(), expected);
  }
  EXPECT_EQ(title(), "GAME NUMBER 0");

  // The left arrow on the first game shows the last, and holds the carousel for five seconds; the five seconds of
  // the next step then begin where they had stopped, here at once after a step.
  tap(carousel.clip().child("btnLeft").stageBounds().centre());
  EXPECT_EQ(carousel.index(), 4);
  // The hold takes 151 frames and the ordinary wait another 151, so game 4 stays for 301 frames
  // and gives way on the 302nd.
  runner.tick(151 + 150);
  EXPECT_EQ(carousel.index(), 4);
  runner.tick(1);
  EXPECT_EQ(carousel.index(), 0);
  tap(carousel.clip().child("btnRight").stageBounds().centre());
  EXPECT_EQ(carousel.index(), 1);
}

TEST_F(Banner, TheCarouselStandsStillOffTheDisplayAndComesDownWhole) {
  banner.loadBannerImages(bannerSet(3), 7);
  banner.build(kHorizontal, container);
  BannerCarousel& carousel = *banner.carousel();
  // parked keeps the node alive, so the container reference stays good. On the stage 400 frames
  // would bring two steps; here they count for nothing.
  auto parked = container.detach();
  runner.tick(400);
  EXPECT_EQ(carousel.index(), 0);
  stage().add(std::move(parked));
  runner.tick(151);
  EXPECT_EQ(carousel.index(), 1);

  banner.hide();
  EXPECT_FALSE(banner.isUp());
  EXPECT_TRUE(container.children().empty());
  // Without a next set there is nothing to build; the clip is kept for the next banner.
  EXPECT_FALSE(banner.hasNext());
  banner.loadBannerImages(bannerSet(2), 7);
  banner.build(kHorizontal, container);
  EXPECT_EQ(&carousel, banner.carousel());
  EXPECT_EQ(carousel.index(), 0);
  EXPECT_TRUE(carousel.clip().onStage());
}

// The clip's x is its middle and its y its top. A vertical box scales it by the area's width over
// 290, here 264 / 290, and a horizontal one by the area's height times 1.15 over 240, here 230 /
// 240. Alignment 1 moves it to the far end: 780 - 218.5 gives y 561.5, and 586 - 139 gives x 447.
TEST_F(Banner, TheCarouselFitsItsBoxByTheAlignment) {
  struct Case {
    BannerParams params;
    int align;
    Point at;
    double scale;
  };
  const double vertical = 264.0 / 290;
  const Case cases[] = {
      {{.type = "vertical", .box = {0, 0, 300, 780}, .area = {18, 28, 264, 742}},
       1,
       {150, 780 - 240 * vertical},
       vertical},
      {{.type = "vertical", .box = {0, 0, 300, 780}, .area = {18, 28, 264, 742}}, -1, {150, 0}, vertical},
      {kHorizontal, 0, {293, 0}, 200 * 1.15 / 240},
      {kHorizontal, 1, {586 - 145 * 200 * 1.15 / 240, 0}, 200 * 1.15 / 240},
  };
  for (const Case& c : cases) {
    banner.bannerAlign = c.align;
    banner.loadBannerImages(bannerSet(2), 7);
    banner.build(c.params, container);
    const Clip& clip = banner.carousel()->clip();
    EXPECT_NEAR(clip.x(), c.at.x, 1e-9) << c.params.type << " " << c.align;
    EXPECT_NEAR(clip.y(), c.at.y, 1e-9) << c.params.type << " " << c.align;
    EXPECT_NEAR(clip.scaleX(), c.scale, 1e-9) << c.params.type << " " << c.align;
  }
}

// Three thumbnails of 242 take 726 of the 742 units, and the 16 left make four gaps of 4. Across,
// (264 - 242) / 2 gives 11. The fourth game of the set gets no thumbnail.
TEST_F(Banner, TheThreeThumbnailBannerSharesItsAreaWithEqualGaps) {
  banner.bannerVersion = 1;
  banner.makeBackgrounds({{"image_h", "banner_h.png"}, {"image_v", "banner_v.png"}});
  const BannerParams holder{
      .type = "horizontal", .box = {0, 0, 780, 300}, .area = {20, 20, 742, 264}, .thumbSize = 242};
  banner.loadBannerImages(bannerSet(4), 7);
  banner.build(holder, container);
  std::vector<Point> placed;
  for (const auto& child : banner.holder()->children()) {
    if (auto* thumbnail = dynamic_cast<BannerThumbnail*>(child.get())) placed.push_back(thumbnail->position());
  }
  EXPECT_EQ(placed, (std::vector<Point>{{24, 31}, {270, 31}, {516, 31}}));  // 4, 250 and 496, 11 in the area
  EXPECT_DOUBLE_EQ(banner.params().thumbSize, 242);

  // A size that three thumbnails cannot take is worked out from the area.
  banner.loadBannerImages(bannerSet(3), 7);
  banner.build({.type = "vertical", .box = {0, 0, 300, 780}, .area = {18, 28, 264, 742}, .thumbSize = 0}, container);
  EXPECT_DOUBLE_EQ(banner.params().thumbSize, (742 - 5) / 3.0);

  // Another shape shows nothing.
  banner.loadBannerImages(bannerSet(3), 7);
  banner.build({.type = "diagonal", .box = {0, 0, 300, 300}, .area = {0, 0, 300, 300}}, container);
  EXPECT_FALSE(banner.isUp());
}

// The second game has an object for its campaign and the third no icon, so the first remains
// alone, and the step after 151 frames wraps from 0 to 0.
TEST_F(Banner, AFaultyGameCostsOnlyItself) {
  nlohmann::json set = bannerSet(3);
  set["games"][1]["campaign_id"] = nlohmann::json::object();
  set["games"][2].erase("icon");
  set["total"] = 7;  // more than the set holds
  banner.loadBannerImages(set, 7);
  banner.build(kHorizontal, container);
  runner.tick(151);
  EXPECT_EQ(banner.carousel()->index(), 0);  // one game: it shows itself again
  EXPECT_EQ(title(), "GAME NUMBER 0");

  banner.loadBannerImages({{"games", "none"}}, 7);
  EXPECT_FALSE(banner.hasNext());
}

// The part after the last dot is split before each capital, the first one included, hence the
// leading space.
TEST(BannerGames, AStoreAddressGivesATitle) {
  EXPECT_EQ(marketLinkToGameTitle("market://details?id=com.halvorn.TinyGardenFriends"), " Tiny Garden Friends");
  EXPECT_EQ(marketLinkToGameTitle("nodots"), "nodots");
}

}  // namespace
}  // namespace ladle
