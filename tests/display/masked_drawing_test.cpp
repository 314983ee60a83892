#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "display/clip.h"
#include "display/turn.h"
#include "support/on_display.h"

namespace ladle {
namespace {

// A round window onto stripes, with a finger that passes over it: as a dish of food, its rim for a mask, and a
// hand that moves above.
constexpr const char* kDish = R"(
dish:
  layers:
    - name: window
      mask: {use: t/round}
      layers:
        - {zone: [100, 100, 300, 300], fill: 3366cc}
        - {zone: [150, 130, 200, 60], fill: 33aa55}
        - {zone: [100, 180, 300, 40], fill: ffcc00, name: stripe}
    - {zone: [0, 0, 60, 60], fill: cc3333, name: finger}
)";
constexpr const char* kRound =
    "<svg xmlns='http://www.w3.org/2000/svg' width='500' height='500'>"
    "<circle cx='250' cy='250' r='140' fill='#000'/></svg>";

struct MaskedDrawing {
  explicit MaskedDrawing(const TestAssets& assets) : display(assets.options()) {
    turn::run([&] { dish = &stage().add(createSymbol("t/dish")); });
  }
  void place(Point finger, double stripeY) {
    dish->child("finger").setPosition(finger);
    dish->child("window.stripe").setY(stripeY);
  }
  OnDisplay display;
  Clip* dish = nullptr;
};

int differingPixels(const Picture& a, const Picture& b) {
  EXPECT_EQ(a.pixels.size(), b.pixels.size());
  int differing = 0;
  for (std::size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) differing += a.pixels[i] != b.pixels[i];
  return differing;
}

// A masked group is composed once and then copied while something moves over it; what shows must be what painting
// it afresh shows, also after the group itself changes.
TEST(MaskedDrawing, ShowsWhatAFreshPaintingShowsWhileAFingerMovesOverIt) {
  const TestAssets assets{{{"t/dish.yaml", kDish}, {"t/round.svg", kRound}}};
  const auto finalFrame = [&](int frames, double stripeY) {
    std::optional<MaskedDrawing> drawing;
    drawing.emplace(assets);
    for (int i = 0; i <= frames; ++i) {
      drawing->place({300.0 - 20 * (frames - i), 300.0 - 20 * (frames - i)}, i < frames / 2 ? 0 : stripeY);
      drawing->display.runner.screen();
    }
    return drawing->display.runner.screen();
  };
  for (const double stripeY : {0.0, 90.0}) {
    EXPECT_EQ(differingPixels(finalFrame(12, stripeY), finalFrame(0, stripeY)), 0) << "stripe moved by " << stripeY;
  }
}

// While the top of a masked group moves on every frame, what stands still beneath it is composed once and copied;
// what shows must still be what painting it afresh shows.
TEST(MaskedDrawing, ShowsWhatAFreshPaintingShowsWhileItsTopMoves) {
  const TestAssets assets{{{"t/dish.yaml", kDish}, {"t/round.svg", kRound}}};
  const auto finalFrame = [&](int frames) {
    std::optional<MaskedDrawing> drawing;
    drawing.emplace(assets);
    for (int i = 0; i <= frames; ++i) {
      drawing->place({20, 20}, 7.5 * (i - frames));
      drawing->display.runner.screen();
    }
    return drawing->display.runner.screen();
  };
  EXPECT_EQ(differingPixels(finalFrame(10), finalFrame(0)), 0);
}

}  // namespace
}  // namespace ladle
