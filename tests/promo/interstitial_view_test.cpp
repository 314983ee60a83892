#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "display/bitmap.h"
#include "display/runtime.h"
#include "display/zone.h"
#include "platform/picture_codec.h"
#include "promo/interstitial/interstitial_ads.h"
#include "promo/orvane.h"
#include "stand_in_routes.h"
#include "support/loopback_server.h"
#include "support/on_display.h"
#include "support/player.h"

namespace ladle {
namespace {

using json = nlohmann::json;

// Gives a file's bytes, or an empty text if it cannot be opened, which the server below answers
// with a 404. It is opened as binary so that no byte of a picture is changed.
std::string siteFile(const std::string& name) {
  std::ifstream in(standInSite() / "promo" / "interstitial" / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

/// The stand-in's interstitial pictures, by file name.
struct Pictures {
  LoopbackServer server{[](const LoopbackServer::Call& call) -> LoopbackServer::Reply {
    const std::string bytes = siteFile(call.path.substr(1));
    if (bytes.empty()) return {.body = "none", .status = 404};
    return {.body = bytes};
  }};

  std::string at(const std::string& name) const { return server.address() + name; }
};

// By default the screen is as large as the stage, 1280 x 768, so stage and screen units agree.
HeadlessOptions withServer(const Pictures& pictures, int screenWidth = kStageWidth, int screenHeight = kStageHeight) {
  HeadlessOptions options;
  options.settings.promoUrl = pictures.server.address();
  options.settings.caFile = pictures.server.caFile();
  options.screenWidth = screenWidth;
  options.screenHeight = screenHeight;
  return options;
}

/// The stand-in's creatives of a game, by the shapes they were drawn for.
json creativesOf(const Pictures& pictures, const std::string& game) {
  json creatives = json::array();
  // The shapes are sent as text with leading zeros and must be read as decimal: on a screen of 42,
  // "042" is an exact match. Read as octal, "056" would be 46 and "042" 34, and the wrong one
  // would be nearer.
  for (const char* shape : {"100", "133", "166", "056", "042"}) {
    creatives.push_back({{"ratio", shape}, {"creative_url", pictures.at(game + "_" + shape + ".jpg")}});
  }
  return creatives;
}

/// A stage with a game of three layers on it, one of which the game itself keeps hidden, and the interstitial.
class InterstitialView : public testing::Test {
 protected:
  // One layer is hidden before any advert comes, so a test can tell layers put back as they were
  // from layers that were all simply made visible.
  InterstitialView() {
    game.setName("game");
    game.make<Zone>(Zone::Shape{.area = kStageArea, .fill = 0x88cc44});
    hiddenByTheGame.setVisible(false);
    hooks.on(Orvane::DISPACHER(), Orvane::INTERSTITIAL_DISMISSED, [this] { told.push_back("dismissed"); });
  }

  // A set with one game. The close button sits at 96 % across and 4 % down the frame, and the last
  // extra element is of a type that the view passes over.
  json set(const std::string& game = "garden_dig", int gameId = 304) const {
    return {{"games", {{{"game_id", gameId}, {"campaign_id", 34}, {"creative_set", creativesOf(pictures, game)}}}},
            {"frame_template",
             {{"fill_width", 90},
              {"fill_height", 90},
              {"x_align", "center"},
              {"y_align", "center"},
              {"btn_close_x", 96},
              {"btn_close_y", 4},
              {"bg_color", 0x2a1a40},
              {"bg_alpha", 70},
              {"pic_frame", "default"},
              {"pic_btn_close", "default"},
              {"additional_elements",
               {{{"type", "bmp"}, {"bmd", "ads_default"}, {"xi", 2}, {"yi", 2}, {"name", "tag"}},
                {{"type", "txt"}, {"text", "7"}, {"size", 40}, {"x", 10}, {"xi", 50}, {"yi", 50}, {"name", "seven"}},
                {{"type", "sprite"}, {"name", "skipped"}}}}}}};
  }

  // Null while no advert is on the stage.
  Node* layer() const { return stage().find<Node>("interstitialAds"); }
  // The picture itself is the first child of the node named "creative". The layer must exist, so
  // call this only after the advert has come.
  Bitmap& creative() const { return dynamic_cast<Bitmap&>(*layer()->child<Node>("creative").children().front()); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      env.runner.settle();
      env.runner.tick();
    }
  }
  void tapOn(const Node& node) { env.tap(Player::pointOn(node)); }
  /// Shows, and waits until the backdrop has faded in and the view has slid up.
  void showAndOpen() {
    ads.show(container);
    frames(40);
    ASSERT_TRUE(layer());
    ASSERT_LT(std::abs(layer()->y()), 3);
  }
  // In the order game, hidden layer, container: true, false, true is the game at rest, and three
  // times false is the frozen one.
  std::vector<bool> gameVisibility() const { return {game.visible(), hiddenByTheGame.visible(), container.visible()}; }

  // The order of the members matters: the runtime needs the server's address, the layers need the
  // runtime's stage, and the callback given to ads writes to the two lists before it.
  Pictures pictures;
  Headless<Runtime> env{withServer(pictures)};
  Node& game = stage().make<Node>();
  Node& hiddenByTheGame = stage().make<Node>();
  Node& container = stage().make<Node>();
  // Clicks and dismissals in the order they came.
  std::vector<std::string> told;
  // The game handed over with each press.
  std::vector<json> pressed;
  InterstitialAds ads{"0123456789abcdef0123456789abcdef", [this](const json& game) {
                        told.push_back("clicked");
                        pressed.push_back(game);
                      }};
  Hooks hooks;
};

TEST_F(InterstitialView, WithoutASetNothingShows) {
  ads.show(container);
  frames(10);
  EXPECT_EQ(layer(), nullptr);
  EXPECT_TRUE(game.visible());
  // hide() reports whether there was an advert to take down, and here no dismissal is told either.
  EXPECT_FALSE(ads.hide());
  EXPECT_TRUE(told.empty());
}

TEST_F(InterstitialView, TheGameFreezesBehindTheBackdropAndTheTemplateSlidesInFromBelow) {
  ads.newGamesListFromServer(set());
  ads.show(container);
  ads.show(container);  // in the same frame: one freeze
  // After two frames the layer is still missing and after four it is there, waiting below the
  // screen for the backdrop.
  frames(2);
  EXPECT_EQ(layer(), nullptr) << "the delay has not passed";
  frames(2);
  ASSERT_TRUE(layer());
  const auto& top = stage().children();
  ASSERT_GE(top.size(), 6u);
  EXPECT_EQ(top[top.size() - 1].get(), layer());
  EXPECT_EQ(top[top.size() - 2]->name(), "interstitialBackdrop");
  EXPECT_NE(dynamic_cast<Bitmap*>(top[top.size() - 3].get()), nullptr) << "the still picture of the game";
  // The three layers of the game, one still picture, the backdrop and the advert. A second freeze
  // from the repeated show() would have added to them.
  EXPECT_EQ(top.size(), 6u);
  EXPECT_EQ(gameVisibility(), (std::vector<bool>{false, false, false}));
  EXPECT_GT(layer()->y(), 1000) << "below the screen while the backdrop fades in";

  frames(40);
  EXPECT_LT(std::abs(layer()->y()), 3);
  // The template's bg_alpha of 70 is a percentage.
  EXPECT_NEAR(stage().child<Node>("interstitialBackdrop").alpha(), 0.7, 0.1);
  // The design is 960 units high and the screen 768, so the layer is squeezed to 0.8 of its
  // height.
  EXPECT_DOUBLE_EQ(layer()->scaleY(), 768.0 / 960);

  // The 1280 x 768 screen (125) takes the 16:9 creative, two units inside the 90 % frame.
  const Bitmap& shown = creative();
  ASSERT_TRUE(shown.picture());
  EXPECT_EQ(shown.picture()->width, 1280);
  EXPECT_EQ(shown.picture()->height, 720);
  // The creative is stretched to the frame and does not keep its own proportions: 1280 x 720
  // becomes 1148 x 860 design units. The frame is 90 % of 1280 x 960, and its left edge is (1280 -
  // 1152) / 2 = 64.
  EXPECT_NEAR(shown.width(), 1152 - 4, 0.01);
  EXPECT_NEAR(shown.height(), 864 - 4, 0.01);
  EXPECT_DOUBLE_EQ(shown.x(), 64 + 2);
  const Bitmap& frame = layer()->child<Bitmap>("frame");
  EXPECT_NEAR(frame.width(), 1152, 0.01);
  EXPECT_NEAR(frame.height(), 864, 0.01);
  EXPECT_TRUE(layer()->find<Bitmap>("tag"));
  EXPECT_TRUE(layer()->find<Node>("seven"));
  EXPECT_FALSE(layer()->find<Node>("skipped"));
}

TEST_F(InterstitialView, TheCloseButtonSlidesItAwayAndTheGameComesBackWhole) {
  ads.newGamesListFromServer(set());
  showAndOpen();
  // This refers to a node inside the layer, so it must not be used once the advert has gone.
  const Node& close = layer()->child<Node>("close");
  const Point centre = close.stageBounds().centre();
  // In design units this is (1169.92, 82.56): the frame's corner (64, 48) plus 96 % of its width
  // and 4 % of its height. Passing it through the layer takes in the squeeze and whatever is left
  // of the slide.
  const Point wanted = layer()->toStage({64 + 1152 * 0.96, 48 + 864 * 0.04});
  EXPECT_NEAR(centre.x, wanted.x, 0.5);
  EXPECT_NEAR(centre.y, wanted.y, 0.5);
  // The button must stay at least 64 stage units high, large enough for a finger, although the
  // layer is squeezed.
  EXPECT_GE(close.stageBounds().height, 64);

  tapOn(close);
  frames(3);
  EXPECT_LT(layer()->y(), -100) << "sliding up";
  // The dismissal is told when the advert has left, not when the button is pressed.
  EXPECT_TRUE(told.empty());
  frames(60);
  EXPECT_EQ(layer(), nullptr);
  EXPECT_EQ(told, (std::vector<std::string>{"dismissed"}));
  // The layer that the game had hidden stays hidden.
  EXPECT_EQ(gameVisibility(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(stage().children().size(), 3u);
  EXPECT_TRUE(pressed.empty());
}

TEST_F(InterstitialView, APressOnTheCreativeFollowsTheGameAndTakesTheAdvertDownAtOnce) {
  ads.newGamesListFromServer(set());
  showAndOpen();
  tapOn(layer()->child<Node>("creative"));
  // No frame runs after the tap: unlike the close button, a press has no slide. The click is told
  // before the dismissal.
  EXPECT_EQ(told, (std::vector<std::string>{"clicked", "dismissed"}));
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_EQ(pressed[0]["game_id"], 304);
  EXPECT_EQ(layer(), nullptr);
  EXPECT_EQ(gameVisibility(), (std::vector<bool>{true, false, true}));
}

TEST_F(InterstitialView, ASecondShowWhileTheAdvertIsUpIsIgnoredAndTheGameStillComesBackWhole) {
  ads.newGamesListFromServer(set());
  showAndOpen();
  ads.show(container);
  frames(10);
  // Still six objects. A second freeze here would find all the layers hidden and take that for the
  // state to bring back.
  EXPECT_EQ(stage().children().size(), 6u);
  // hide() works at once, without a slide. The second call finds nothing to take down, returns
  // false and tells no second dismissal.
  EXPECT_TRUE(ads.hide());
  EXPECT_EQ(gameVisibility(), (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(ads.hide());
  EXPECT_EQ(told, (std::vector<std::string>{"dismissed"}));

  // And it can be shown again.
  showAndOpen();
  EXPECT_EQ(gameVisibility(), (std::vector<bool>{false, false, false}));
}

TEST_F(InterstitialView, ASetThatComesWhileTheAdvertIsUpIsLaidOutOnceItLeaves) {
  ads.newGamesListFromServer(set());
  showAndOpen();
  const auto before = creative().picture();
  ads.newGamesListFromServer(set("bubble_pets", 301), false);
  frames(5);
  EXPECT_EQ(creative().picture(), before);
  // The new set is already the current data while the old creative is still on the screen; the two
  // differ until the advert leaves.
  EXPECT_EQ(ads.DATA()["games"][0]["game_id"], 301);

  // A refused set changes nothing.
  ads.newGamesListFromServer(json{{"games", json::array()}, {"frame_template", json::object()}});
  EXPECT_EQ(ads.DATA()["games"][0]["game_id"], 301);

  ads.hide();
  showAndOpen();
  EXPECT_NE(creative().picture(), before);
  // Besides checking which game is followed, this press takes the advert down, so the next set
  // comes while none is up.
  tapOn(layer()->child<Node>("creative"));
  EXPECT_EQ(pressed.back()["game_id"], 301);

  // One that comes while no advert is up is laid out by the next show.
  ads.newGamesListFromServer(set("sand_castle", 303), false);
  showAndOpen();
  tapOn(layer()->child<Node>("creative"));
  EXPECT_EQ(pressed.back()["game_id"], 303);
}

TEST_F(InterstitialView, ACreativeStillOnItsWayCannotBePressedButTheCloseButtonWorks) {
  json slow = set();
  // The site has no such file, so the server answers 404 and the creative stays without a picture.
  // As it is the only one in the set, no other can take its place.
  slow["games"][0]["creative_set"] = {{{"ratio", 133}, {"creative_url", pictures.at("missing_133.jpg")}}};
  ads.newGamesListFromServer(slow);
  showAndOpen();
  EXPECT_FALSE(creative().picture());
  tapOn(layer()->child<Node>("close"));
  frames(60);
  // Closing such an advert tells a dismissal and no click.
  EXPECT_TRUE(pressed.empty());
  EXPECT_EQ(told, (std::vector<std::string>{"dismissed"}));
}

struct Screen {
  const char* name;
  int width;
  int height;
  // What screenRatio() must give, 75 times width over height cut down: 2400 x 1080 makes 166.67
  // and so 166, and 1080 x 1920 makes 42.
  int ratio;
  int creativeWidth;  ///< of the creative drawn for the nearest shape
  int frameWidth;     ///< of the built-in frame drawn for it
};

// Stands apart from InterstitialView because the screen's size must be known before the runtime is
// built, and that fixture is fixed to the stage's size.
class ScreenShapes : public testing::TestWithParam<Screen> {};

TEST_P(ScreenShapes, TakeTheCreativeAndTheBuiltInFrameDrawnForTheNearestShape) {
  const Screen& screen = GetParam();
  // Built before the runtime, which needs its address, and so destroyed after it.
  Pictures pictures;
  Headless<Runtime> env{withServer(pictures, screen.width, screen.height)};
  InterstitialAds ads{"0123456789abcdef0123456789abcdef", [](const json&) {}};
  EXPECT_EQ(ads.screenRatio(), screen.ratio);
  ads.newGamesListFromServer({{"games", {{{"game_id", 303}, {"creative_set", creativesOf(pictures, "sand_castle")}}}},
                              {"frame_template",
                               {{"fill_width", 92},
                                {"fill_height", 92},
                                {"x_align", "center"},
                                {"y_align", "center"},
                                {"bg_color", 0x123456},
                                {"bg_alpha", 60}}}});
  // Here the stage itself is the container, with no layers of a game on it.
  ads.show(stage());
  for (int i = 0; i < 40; ++i) {
    env.runner.settle();
    env.runner.tick();
  }
  const Node& layer = stage().child<Node>("interstitialAds");
  const auto& creative = dynamic_cast<const Bitmap&>(*layer.child<Node>("creative").children().front());
  ASSERT_TRUE(creative.picture());
  // The creative and the frame are chosen separately. The 16:10 tablet, at 120, is 13 away from
  // 133 and 20 from 100, so it takes the 16:9 creative; but 120 is not above 123, so its frame is
  // the 1200 wide one.
  EXPECT_EQ(creative.picture()->width, screen.creativeWidth);
  EXPECT_NEAR(layer.child<Bitmap>("frame").picture()->width, screen.frameWidth, 2);
  // With LADLE_SHEETS set to a folder, a PNG of each screen is written there to be looked at.
  // Without it nothing is written, and the checks are the same either way.
  if (const char* folder = std::getenv("LADLE_SHEETS")) {
    writeFileAtomically(std::filesystem::path(folder) / (std::string("interstitial_screen_") + screen.name + ".png"),
                        encodePng(env.runner.screen()));
  }
}

// The built-in frames are drawn 1280 x 720 for wide screens and 1200 x 800 for the others; the sandcastle's creatives
// 1024 x 768 (4:3), 1280 x 720 (16:9), 1280 x 576 (20:9), 768 x 1024 (3:4) and 720 x 1280 (9:16).
INSTANTIATE_TEST_SUITE_P(Devices, ScreenShapes,
                         testing::Values(Screen{"tablet_4_3", 1024, 768, 100, 1024, 1200},
                                         Screen{"tablet_16_10", 1280, 800, 120, 1280, 1200},
                                         Screen{"phone_16_9", 1920, 1080, 133, 1280, 1280},
                                         Screen{"phone_20_9", 2400, 1080, 166, 1280, 1280},
                                         Screen{"tall_9_16", 1080, 1920, 42, 720, 1200}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ladle
