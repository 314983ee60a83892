#include <algorithm>
#include <cmath>
#include <string>

#include "display/text/text_field.h"
#include "icecream_fixture.h"

namespace ladle::icecream {
namespace {

/// The window between levels in a language whose button labels are among the longest.
struct WindowLabels : IceCreamGame, testing::WithParamInterface<const char*> {
  WindowLabels() : IceCreamGame({.language = GetParam()}) {}

  /// Where a field's letters are drawn, on the stage.
  static Rect inkOnStage(const TextField& field) {
    const Rect ink = field.inkExtent();
    const Point from = field.toStage({ink.x, ink.y});
    const Point to = field.toStage({ink.x + ink.width, ink.y + ink.height});
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
  }
};

// The panel's cream face, around the middle of the panel, which lies 20 below the praise's origin; the window draws
// the panel a fifth larger than a dialog's.
constexpr double kPanelScale = 1.2;
constexpr double kFaceHalfWidth = 321 * kPanelScale;
constexpr double kFaceHalfHeight = 191 * kPanelScale;
constexpr double kPanelBelowPraise = 20;

// Next and More games carry their labels under them, on the panel's face and clear of its iced rim, however long
// the words are in the child's language.
TEST_P(WindowLabels, LieOnThePanelUnderTheirButtons) {
  WinLoad& window = game().winLoad();
  game().levelNow()->skip();
  player.waitUntil([&] { return window.currentFrame() == 33; });
  shoot(GetParam());
  const Point middle = window.child("praise").toStage({0, kPanelBelowPraise});
  const Rect face{middle.x - kFaceHalfWidth, middle.y - kFaceHalfHeight, 2 * kFaceHalfWidth, 2 * kFaceHalfHeight};
  for (const char* button : {"bt1", "bt2"}) {
    SCOPED_TRACE(button);
    const Node& clip = window.child(button);
    const auto& label = clip.child<TextField>("txt");
    ASSERT_FALSE(label.text().empty());
    const Rect ink = inkOnStage(label);
    EXPECT_TRUE(ink.x >= face.x && ink.right() <= face.right() && ink.y >= face.y && ink.bottom() <= face.bottom())
        << label.text() << " at " << ink.x << ", " << ink.y << " size " << ink.width << " x " << ink.height;
    EXPECT_GT(ink.y, clip.toStage({0, 0}).y) << "under its button";
  }
  saveSheet(std::string("window_labels_") + GetParam() + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLabels, testing::Values("en", "tr", "ms", "ru", "th"));

}  // namespace
}  // namespace ladle::icecream
