/*
 * Paints small scenes on a headless display and reads single pixels back, to pin down tints,
 * glows, shadows, lines, snapshots and scaling. Frames come two ways: the runner hands out its own
 * screen, while the program's `draw` paints into a picture the test holds and returns the areas it
 * changed. The tests on repainting keep one such picture from frame to frame and take an empty
 * list to mean that nothing was painted.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "display/bitmap.h"
#include "display/clip.h"
#include "display/lines.h"
#include "display/turn.h"
#include "support/on_display.h"

namespace ladle {
namespace {

constexpr const char* kShapes = R"(
shapes:
  layers:
    - {zone: [100, 100, 100, 100], name: plain, fill: 3366cc}
    - {zone: [300, 100, 100, 100], name: tinted, fill: 3366cc, tint: [ff0000, 1]}
    - {zone: [500, 100, 100, 100], name: glowing, fill: 3366cc, glow: {colour: ffcc00, blur: 6, strength: 3}}
    - {zone: [700, 100, 100, 100], name: shaded, fill: 3366cc, shadow: {distance: 12, angle: 90, blur: 0}}
)";

// The display is built in the constructor's body because its options need the folder of `assets`,
// which is ready by then; an asset folder given by the caller is overwritten. `assets` stands
// before `display`, so it is destroyed after it.
struct Drawing : testing::Test {
  explicit Drawing(HeadlessOptions options = {}) {
    options.assetFolder = assets.options().assetFolder;
    display.emplace(options);
    turn::run([&] { shapes = &stage().add(createSymbol("t/shapes")); });
  }
  TestAssets assets{{{"t/shapes.yaml", kShapes}}};
  std::optional<OnDisplay> display;
  Clip* shapes = nullptr;
};

TEST_F(Drawing, TransformsAndFiltersChangeOnlyWhatTheyShould) {
  const Picture& screen = display->runner.screen();
  EXPECT_EQ(screen.at(150, 150), 0xff3366ccu);
  EXPECT_EQ(screen.at(350, 150), 0xffff0000u) << "tinted";
  EXPECT_EQ(screen.at(550, 150), 0xff3366ccu) << "a glow leaves the shape as it is";
  // The square ends at x = 600, so these points lie 3 pixels inside and 3 outside its right edge.
  EXPECT_NE(screen.at(597, 150), screen.at(603, 150)) << "and shines around it";
  EXPECT_EQ(screen.at(603, 150) & 0xff0000, 0xff0000u) << "in its colour";
  // The square ends at y = 200 and its shadow, 12 lower and without blur, at 212, so y = 206 falls
  // in the strip that shows. Forcing the alpha bits on leaves only the colour to compare.
  EXPECT_EQ(screen.at(750, 206) | 0xff000000, 0xff000000u) << "the shadow falls below";
  EXPECT_EQ(screen.at(750, 94), screen.at(50, 50)) << "and not above";
}

TEST_F(Drawing, AStillScreenDrawsNothing) {
  Picture screen(kStageWidth, kStageHeight);
  EXPECT_FALSE(display->program.draw(screen).empty());
  runtime().setRenderingQuality("LOW");
  display->runner.tick(5);
  EXPECT_TRUE(display->program.draw(screen).empty());
  shapes->child("plain").setX(10);
  const auto changed = display->program.draw(screen);
  ASSERT_FALSE(changed.empty());
  // Moved by 10, the square covers 110 by 100 pixels together with its old place; the limit leaves
  // a margin round that, but far too little for a full repaint.
  for (const PixelRect& area : changed) EXPECT_LE(area.width * area.height, 220 * 110) << "only what moved";
}

TEST_F(Drawing, LinesAndSnapshotsDrawWhatTheyHold) {
  auto& trail = stage().make<Lines>();
  trail.lineStyle(10, 0xff0000);
  trail.moveTo({100, 400});
  trail.lineTo({300, 400});
  EXPECT_TRUE(trail.hitsShape({200, 404}));
  EXPECT_FALSE(trail.hitsShape({200, 410}));

  // A snapshot of the tinted square, at half its size: in its own coordinates, so without its own pose and tint.
  const Clip& tinted = shapes->child("tinted");
  auto picture = std::make_shared<Picture>(runtime().snapshot(tinted, {300, 100, 100, 100}, 0.5));
  ASSERT_EQ(picture->width, 50);
  EXPECT_EQ(picture->at(25, 25), 0xff3366ccu);
  auto& copy = stage().make<Bitmap>(picture);
  copy.setPosition({500, 500});
  const Picture& screen = display->runner.screen();
  EXPECT_EQ(screen.at(200, 400), 0xffff0000u);
  EXPECT_EQ(screen.at(525, 525), 0xff3366ccu);
  EXPECT_NE(screen.at(555, 525), 0xff3366ccu);
  trail.clear();
  EXPECT_NE(display->runner.screen().at(200, 400), 0xffff0000u);
}

struct DrawingLarge : Drawing {
  DrawingLarge() : Drawing({.screenWidth = 2560, .screenHeight = 1536}) {}
};

TEST_F(DrawingLarge, TheStageIsStretchedAndStaysSharp) {
  const Picture& screen = display->runner.screen();
  ASSERT_EQ(screen.width, 2560);
  // The screen is twice the stage each way, so the plain square's left edge at 100 falls on pixel
  // 200, between the two points.
  EXPECT_EQ(screen.at(201, 300), 0xff3366ccu);
  EXPECT_EQ(screen.at(199, 300), screen.at(10, 10)) << "the edge is a pixel's width";
}

// In a window, a new screen's drawings are rasterised on other threads while the last frame stays on the screen;
// once they are made, all that changed meanwhile is painted, and only that.
TEST(DrawingInBackground, KeepsTheLastFrameUntilTheNewDrawingsAreMade) {
  TestAssets assets{{{"t/square.svg",
                      "<svg xmlns='http://www.w3.org/2000/svg'><rect width='100' height='100' fill='#3366cc'/></svg>"},
                     {"t/still.yaml",
                      "still:\n  layers:\n    - {zone: [0, 0, 50, 50], fill: ff0000}\n"
                      "    - {zone: [0, 200, 50, 50], fill: 00aa00, name: slider}\n"}}};
  HeadlessOptions options = assets.options();
  options.rasteriseInBackground = true;
  std::optional<OnDisplay> display;
  display.emplace(options);
  Picture screen(kStageWidth, kStageHeight);
  Clip* still = nullptr;
  turn::run([&] { still = &stage().add(createSymbol("t/still")); });
  ASSERT_FALSE(display->program.draw(screen).empty()) << "a zone needs no raster";
  const Picture before = screen;

  Clip* square = nullptr;
  turn::run([&] { square = &stage().add(createSymbol("t/square")); });
  square->setPosition({600, 300});
  still->child("slider").setX(3);  // seen by the first frame, which waits for the square
  std::vector<PixelRect> changed;
  int waited = 0;
  // The first draw that reports areas ends the wait. Both clips move only after an empty draw, so
  // at the end they stand where the painted frame shows them: after four empty draws the square is
  // at 604 and the slider at 15.
  for (; waited < 500 && changed.empty(); ++waited) {
    changed = display->program.draw(screen);
    if (changed.empty()) {
      EXPECT_EQ(screen.pixels, before.pixels) << "the last frame stays";
      square->setX(square->x() + 1);  // the game goes on meanwhile
      still->child("slider").setX(still->child("slider").x() + 3);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ASSERT_FALSE(changed.empty());
  // The count includes the draw that painted, so 1 would mean that the first one had not waited.
  EXPECT_GT(waited, 1) << "the first frame with the square waits for it";
  for (const PixelRect& area : changed) {
    EXPECT_FALSE(area.x <= 10 && area.y <= 10) << "the zone that stood still is not painted again";
  }
  EXPECT_EQ(screen.at(static_cast<int>(square->x()) + 50, 350), 0xff3366ccu) << "where the square has gone meanwhile";
  EXPECT_EQ(screen.at(10, 10), 0xffff0000u);

  // What shows is what a screen painted afresh shows.
  const Point squareAt = square->position();
  const double sliderAt = still->child("slider").x();
  const Picture shown = screen;
  display.reset();
  display.emplace(assets.options());
  turn::run([&] {
    stage().add(createSymbol("t/still")).child("slider").setX(sliderAt);
    stage().add(createSymbol("t/square")).setPosition(squareAt);
  });
  EXPECT_EQ(display->runner.screen().pixels, shown.pixels);
}

}  // namespace
}  // namespace ladle
