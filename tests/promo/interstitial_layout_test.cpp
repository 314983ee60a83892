/*
 * Checks the rules that decide what an interstitial shows and where, without a stage or a server.
 * A shape is a whole number, 75 times width over height cut down, so 16:9 is 133 and 19.5:9 is
 * 162. Templates and game sets arrive as JSON. A template is first read, which may refuse it, and
 * is then laid out for one screen shape, while a set is first sifted of faulty games and creatives
 * and then asked for the creative nearest to a shape. The tests share two small helpers and no
 * state.
 */
#include <gtest/gtest.h>

#include "promo/interstitial/element_filters.h"
#include "promo/interstitial/frame_template.h"
#include "promo/interstitial/interstitial_set.h"
#include "promo/interstitial/nearest_ratio.h"
#include "promo/interstitial/picture_file.h"

namespace ladle {
namespace {

using json = nlohmann::json;

// Rectangles come from shares of the design in floating point, so each side is compared within a
// millionth and not for equality.
void expectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6);
  EXPECT_NEAR(actual.y, expected.y, 1e-6);
  EXPECT_NEAR(actual.width, expected.width, 1e-6);
  EXPECT_NEAR(actual.height, expected.height, 1e-6);
}

TEST(InterstitialLayout, TheShapeNearestTheScreensWinsAndATieGoesToTheLaterEntry) {
  struct Case {
    std::vector<int> ratios;
    int screen;
    // An index into ratios, not a shape; -1 stands for an empty list.
    int chosen;
  };
  // The tie is given in both orders, since 133 - 100 and 166 - 133 are both 33: index 1 must win
  // by its place and not by being the larger shape. For the tall screen, 56 is 11 away from 45 and
  // 42 only 3.
  const Case cases[] = {
      {{100, 133, 177}, 133, 1},  // 16:9
      {{100, 166}, 133, 1},       // both 33 away
      {{166, 100}, 133, 1},
      {{1200, 1500}, 133, 0},  // all too far: the first
      {{56, 42}, 45, 1},       // tall screens
      {{}, 133, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(nearestRatio(c.ratios, c.screen), c.chosen) << c.screen;
}

TEST(InterstitialLayout, AnAddressTellsItsShapeByTheThreeCharactersBeforeItsEnding) {
  EXPECT_EQ(ratioOfAddress("https://s/frame_133.jpg"), 133);
  // The three characters before the ending are "e_x", which is no number, so the shape is 0. The
  // next address has nothing before its ending and gives 0 too.
  EXPECT_EQ(ratioOfAddress("https://s/frame_x.jpg"), 0);
  EXPECT_EQ(ratioOfAddress(".jpg"), 0);
  // On a 19.5:9 screen (162) the 150 picture is 12 away and the 177 one 15.
  EXPECT_EQ(findNearestRatioJpg({"https://s/f_150.png", "https://s/f_177.png"}, 162), "https://s/f_150.png");
  EXPECT_EQ(findNearestRatioJpg({}, 162), "");
}

TEST(InterstitialLayout, TheFrameFillsItsShareOfTheDesignAndTheCreativeLiesTwoUnitsInside) {
  // The design is 1280 x 960 units. 90 % and 80 % of it make a frame of 1152 x 768; centred, its
  // left edge is (1280 - 1152) / 2 = 64, and at the bottom its top edge is 960 - 768 = 192. The
  // offsets 5 and -10 are added after the alignment, which gives 69 and 182.
  const auto frameTemplate = FrameTemplate::read(json{{"fill_width", 90},
                                                      {"fill_height", 80},
                                                      {"x_align", "center"},
                                                      {"y_align", "bottom"},
                                                      {"x_offset", 5},
                                                      {"y_offset", -10},
                                                      {"btn_close_x", 100},
                                                      {"btn_close_y", 0},
                                                      {"pic_frame", "default"}});
  ASSERT_TRUE(frameTemplate);
  const FrameLayout layout = FrameLayout::of(*frameTemplate, 133);
  expectNear(layout.frame, {64 + 5, 192 - 10, 1152, 768});
  // Two units come off at each side, so the corner moves by 2 and the size shrinks by 4.
  expectNear(layout.creative(), {71, 184, 1148, 764});
  // The close button is placed in percent of the frame, from the frame's moved corner: 100 across
  // is 69 + 1152, and 0 down is 182.
  EXPECT_NEAR(layout.closeCentre.x, 69 + 1152, 1e-6);
  EXPECT_NEAR(layout.closeCentre.y, 182, 1e-6);

  // Without fill_height the frame takes the full 960 units. Aligned right, its left edge is 1280 -
  // 640 = 640.
  const auto right = FrameTemplate::read(json{{"fill_width", 50}, {"x_align", "right"}, {"y_align", "top"}});
  expectNear(FrameLayout::of(*right, 133).frame, {640, 0, 640, 960});
}

TEST(InterstitialLayout, ScreensWiderThan123TakeTheBuiltInPicturesDrawnFor16By9) {
  const FrameTemplate plain;
  // The limit itself still belongs to the narrower pictures: 123 takes the 150 ones and 124 the
  // 177 ones. An untouched template asks for the built-in pictures.
  EXPECT_EQ(FrameLayout::of(plain, 123).framePicture, "frame_default_150");
  EXPECT_EQ(FrameLayout::of(plain, 123).closePicture, "close_default_150");
  EXPECT_EQ(FrameLayout::of(plain, 124).framePicture, "frame_default_177");
  EXPECT_EQ(FrameLayout::of(plain, 124).closePicture, "close_default_177");

  // An empty list names no picture at all.
  const auto none = FrameTemplate::read(json{{"pic_frame", json::array()}});
  EXPECT_EQ(FrameLayout::of(*none, 133).framePicture, "");
}

TEST(InterstitialLayout, AFaultyTemplateKeyRefusesTheTemplateAndAnAbsentOneTakesItsDefault) {
  EXPECT_TRUE(FrameTemplate::read(json::object()));
  // Numbers may also come as text, a colour in hexadecimal and a share in decimal.
  EXPECT_EQ(FrameTemplate::read(json{{"bg_color", "0x2A1A40"}})->backdrop, 0x2a1a40u);
  EXPECT_EQ(FrameTemplate::read(json{{"fill_width", "75"}})->fillWidth, 75);
  // One wrong value is enough to refuse the whole template: a word or a huge number for a share, a
  // truth value for a colour, a wrong type for a picture, a list of numbers where picture names
  // belong, or a template that is no object.
  for (const json& faulty : {json{{"fill_width", "wide"}}, json{{"fill_width", 1e9}}, json{{"bg_color", true}},
                             json{{"pic_frame", 7}}, json{{"pic_frame", json::array({1, 2})}},
                             json{{"additional_elements", "none"}}, json{{"x_align", json::array()}}, json("x")}) {
    EXPECT_FALSE(FrameTemplate::read(faulty)) << faulty;
  }
}

// Both values are taken as JSON so that a test can also pass a wrong type, such as a number for
// the address.
json creative(const json& ratio, const json& url) { return {{"ratio", ratio}, {"creative_url", url}}; }

TEST(InterstitialSet, AFaultyGameCostsOnlyItselfAndAFaultyCreativeOnlyItself) {
  // The first two games have no creative to show and the third has a number for its market
  // address. The fourth loses its first creative for the ratio "wide" and its last for the address
  // 7, but keeps the one whose ratio is the text "133".
  const json set{
      {"frame_template", json::object()},
      {"games",
       {
           json{{"game_id", 1}, {"creative_set", "none"}},
           json{{"game_id", 2}, {"creative_set", json::array()}},
           json{{"game_id", 3}, {"market_url", 5}, {"creative_set", {creative(100, "https://s/a.jpg")}}},
           json{{"game_id", 4},
                {"creative_set",
                 {creative("wide", "https://s/b.jpg"), creative("133", "https://s/c_133.jpg"), creative(100, 7)}}},
           "not a game",
       }}};
  const auto kept = interstitial_set::accepted(set);
  ASSERT_TRUE(kept);
  ASSERT_EQ((*kept)["games"].size(), 1u);
  const json& game = (*kept)["games"][0];
  EXPECT_EQ(game["game_id"], 4);
  EXPECT_EQ(game["creative_set"].size(), 1u);
  // The screen asks for 100, but the 133 creative is the one left after sifting, so it is the
  // nearest.
  EXPECT_EQ(interstitial_set::creativeFor(game, 100), "https://s/c_133.jpg");
}

TEST(InterstitialSet, ASetWithoutAGameToShowOrWithAFaultyTemplateIsRefused) {
  const json game{{"creative_set", {creative(133, "https://s/c.jpg")}}};
  // Refused are a null, an empty object, an empty list of games, a set without a template, one
  // whose template has a bg_alpha of 300, and one whose games are text.
  for (const json& refused :
       {json(), json::object(), json{{"games", json::array()}, {"frame_template", json::object()}},
        json{{"games", {game}}}, json{{"games", {game}}, {"frame_template", {{"bg_alpha", 300}}}},
        json{{"games", "x"}, {"frame_template", json::object()}}}) {
    EXPECT_FALSE(interstitial_set::accepted(refused)) << refused;
  }
  // An empty template object is enough, since its absent keys take their defaults; leaving out the
  // object itself is not.
  EXPECT_TRUE(interstitial_set::accepted(json{{"games", {game}}, {"frame_template", json::object()}}));
}

TEST(InterstitialSet, AStoredFileCountsAsAbsentUnlessItHoldsASet) {
  const json set{{"games", {{{"creative_set", {creative(133, "https://s/c.jpg")}}}}},
                 {"frame_template", json::object()}};
  EXPECT_TRUE(interstitial_set::fromStoredText(set.dump()));
  // The 50,000 nested lists are balanced, so this text is well-formed JSON and has to be turned
  // down for more than its syntax.
  const std::string deep = R"({"games":[{"creative_set":[{"ratio":1,"creative_url":"u"}],"x":)" +
                           std::string(50'000, '[') + std::string(50'000, ']') + R"(}],"frame_template":{}})";
  for (const std::optional<std::string>& damaged :
       {std::optional<std::string>(), std::optional<std::string>("{\"games"), std::optional<std::string>("[]"),
        std::optional(deep)}) {
    EXPECT_FALSE(interstitial_set::fromStoredText(damaged));
  }
}

TEST(InterstitialSet, TheCreativeForAScreenIsTheNearestOfItsSet) {
  // Shapes may have a fraction. For a screen of 166, 177 is 11 away and 133.9 is 32.1 away; for
  // 56, 42 is 14 away and 100 is 44.
  const json game{{"creative_set",
                   {creative(100, "https://s/100.jpg"), creative(133.9, "https://s/133.jpg"),
                    creative(177, "https://s/177.jpg"), creative(42, "https://s/42.jpg")}}};
  EXPECT_EQ(interstitial_set::creativeFor(game, 133), "https://s/133.jpg");
  EXPECT_EQ(interstitial_set::creativeFor(game, 166), "https://s/177.jpg");
  EXPECT_EQ(interstitial_set::creativeFor(game, 56), "https://s/42.jpg");
}

TEST(InterstitialFilters, GlowsAndShadowsTakeTheStandardDefaultsAndFaultyOnesArePassedOver) {
  const auto filters = elementFilters(json::array({
      {{"type", "glow"}},
      {{"type", "shadow"}, {"alpha", 0.5}, {"distance", nullptr}},
      {{"type", "blur"}},
      {{"type", "glow"}, {"blurX", "soft"}},
      {{"type", "glow"}, {"blurX", 1e7}},
      {{"type", "glow"}, {"color", "#00ff00"}, {"inner", true}, {"knockout", 1}, {"quality", 3}},
  }));
  // The first, second and last entries remain, in their order. The blur is no known type here, and
  // the two glows before the last have a blurX that is a word or too large.
  ASSERT_EQ(filters.size(), 3u);
  EXPECT_EQ(filters[0].colour, 0xff0000u);
  EXPECT_EQ(filters[0].blurX, 6);
  EXPECT_EQ(filters[0].strength, 2);
  EXPECT_EQ(filters[0].distance, 0);
  EXPECT_EQ(filters[1].colour, 0u);
  // The null distance counts as an absent one and takes the shadow's default of 4.
  EXPECT_EQ(filters[1].distance, 4);
  EXPECT_EQ(filters[1].angle, 45);
  EXPECT_EQ(filters[1].blurY, 4);
  EXPECT_EQ(filters[1].alpha, 0.5);
  EXPECT_EQ(filters[2].colour, 0x00ff00u);
  EXPECT_TRUE(filters[2].inner);
  // The number 1 is taken as true.
  EXPECT_TRUE(filters[2].knockout);
  EXPECT_EQ(filters[2].quality, 3);
  EXPECT_TRUE(elementFilters("glow").empty());
}

TEST(InterstitialPictureFiles, AnAddressBecomesAFileNameWithoutFolders) {
  // The colon becomes @, each slash # and each dot $, so the name has no folder separator, and
  // ".." turns into "$$" and cannot lead out of the folder.
  EXPECT_EQ(picture_file::convertUrl2File("https://s.example/a/b_133.jpg"), "https@##s$example#a#b_133$jpg");
  EXPECT_EQ(picture_file::convertUrl2File("https://../../etc"), "https@##$$#$$#etc");
  // An address too long for a file name gives no name at all, so callers have to check before
  // using the result.
  EXPECT_FALSE(picture_file::convertUrl2File("https://s/" + std::string(300, 'a')));
}

}  // namespace
}  // namespace ladle
