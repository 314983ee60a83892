#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "display/clip.h"
#include "display/turn.h"
#include "support/on_display.h"

namespace ladle {
namespace {

// A large screen that changes all over is painted in bands, side by side. Each kind of thing a screen holds crosses
// the bands' edges here: a turned and faded drawing, a masked group, a text, a glow. The text lies within one of the
// tiles that the test puts its picture together from, since a text painted in pieces may round its edges apart.
constexpr const char* kBusyScreen = R"(
busy:
  layers:
    - {zone: [0, 0, 1280, 768], fill: f4e2c0}
    - {use: t/plate, at: [640, 384], rot: 33, scale: 1.7, alpha: 0.8}
    - name: window
      mask: {use: t/plate, at: [420, 420], scale: 1.8}
      layers:
        - {zone: [0, 200, 1280, 400], fill: 3366cc}
        - {zone: [250, 300, 100, 300], fill: 33aa55}
        - {use: t/plate, at: [380, 380], rot: 20}
        - {zone: [100, 250, 500, 40], fill: ffcc00, name: stripe}
    - {text: {box: [140, 60], size: 44, colour: cc3355, outline: ffffff, says: Ladle}, at: [490, 166], rot: -8}
    - {use: t/plate, at: [1000, 500], glow: {colour: ffcc00, blur: 12, strength: 2}}
)";
constexpr const char* kPlate =
    "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='400' viewBox='-200 -200 400 400'>"
    "<circle r='190' fill='#fff' stroke='#38c' stroke-width='14'/><circle r='120' fill='#e33'/></svg>";

constexpr int kRoundingApart = 3;
constexpr double kScale = 1.5;
constexpr double kTile = 160;  // stage units: a tile is painted by one painter

/// Pixels that differ by more than rounding.
int differing(const Picture& a, const Picture& b) {
  EXPECT_EQ(a.pixels.size(), b.pixels.size());
  int count = 0;
  for (std::size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int apart = static_cast<int>(a.pixels[i] >> shift & 0xff) - static_cast<int>(b.pixels[i] >> shift & 0xff);
      if (std::abs(apart) > kRoundingApart) {
        ++count;
        break;
      }
    }
  }
  return count;
}

struct BusyScreen {
  explicit BusyScreen(const TestAssets& assets) : display(options(assets)) {
    turn::run([&] { busy = &display.program.stage().add(createSymbol("t/busy")); });
  }
  static HeadlessOptions options(const TestAssets& assets) {
    HeadlessOptions options = assets.options();
    options.screenWidth = static_cast<int>(kStageWidth * kScale);
    options.screenHeight = static_cast<int>(kStageHeight * kScale);
    return options;
  }
  /// The screen put together from tiles small enough to be painted each by one painter.
  Picture tiled() {
    Picture whole(static_cast<int>(kStageWidth * kScale), static_cast<int>(kStageHeight * kScale));
    for (double y = 0; y < kStageHeight; y += kTile) {
      for (double x = 0; x < kStageWidth; x += kTile) {
        const Picture tile = display.program.snapshot(display.program.stage(), {x, y, kTile, kTile}, kScale);
        for (int row = 0; row < tile.height && y * kScale + row < whole.height; ++row) {
          for (int column = 0; column < tile.width && x * kScale + column < whole.width; ++column) {
            whole.pixels[static_cast<std::size_t>((y * kScale + row) * whole.width + x * kScale + column)] =
                tile.at(column, row);
          }
        }
      }
    }
    return whole;
  }
  OnDisplay display;
  Clip* busy = nullptr;
};

// A large screen that changes all over is painted in bands side by side; the pixels are those of one painter.
TEST(PaintingInBands, ShowsWhatOnePainterShows) {
  const TestAssets assets{{{"t/busy.yaml", kBusyScreen}, {"t/plate.svg", kPlate}}};
  BusyScreen screen(assets);
  const Picture banded = screen.display.runner.screen();
  EXPECT_EQ(differing(banded, screen.tiled()), 0);
}

// While the top of a large masked group moves, what stands still beneath it is composed once, in bands, and copied.
TEST(PaintingInBands, ComposesWhatStandsStillInADishAsOnePainterPaintsIt) {
  const TestAssets assets{{{"t/busy.yaml", kBusyScreen}, {"t/plate.svg", kPlate}}};
  BusyScreen screen(assets);
  for (int frame = 0; frame < 4; ++frame) {
    screen.busy->child("window.stripe").setY(250 + 60.0 * frame);
    screen.display.runner.screen();
  }
  EXPECT_EQ(differing(screen.display.runner.screen(), screen.tiled()), 0);
}

}  // namespace
}  // namespace ladle
