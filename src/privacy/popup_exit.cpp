#include "privacy/popup_exit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "display/bitmap.h"
#include "display/runtime.h"
#include "platform/device.h"
#include "privacy/popup_motion.h"

namespace ladle {
namespace {

constexpr double kFewestPixels = 1;  ///< per unit: a picture never comes out coarser than the stage itself
constexpr double kMostPixels = 4;    ///< per unit: bounds the picture of a panel that is shown very large

const Motion& fading() {
  static const Motion fade = popupMotion({.alpha = 0}, PopupExit::kShadeTicks, Easing::Curve::Out);
  return fade;
}

/// As many pixels a unit of the panel as the screen shows, so that the picture is as sharp as the panel was.
double pixelsPerUnit(const Node& panel) {
  const Matrix onStage = panel.stageMatrix();
  const DeviceInfo& screen = platform().device().info();
  const double wide = screen.screenWidth > 0 ? 1.0 * screen.screenWidth / kStageWidth : 1;
  const double high = screen.screenHeight > 0 ? 1.0 * screen.screenHeight / kStageHeight : 1;
  const double across = std::hypot(onStage.a, onStage.b) * wide;
  const double down = std::hypot(onStage.c, onStage.d) * high;
  return std::clamp(std::max(across, down), kFewestPixels, kMostPixels);
}

/// What of the panel lies on the screen, in its own units, out to whole pixels.
Rect shownArea(const Node& panel, double pixels) {
  const Rect area = panel.localBounds().intersection(panel.stageMatrix().inverse().map(kStageArea));
  if (area.empty()) return {};
  const double left = std::floor(area.x * pixels) / pixels;
  const double top = std::floor(area.y * pixels) / pixels;
  return {left, top, std::ceil(area.right() * pixels) / pixels - left,
          std::ceil(area.bottom() * pixels) / pixels - top};
}

}  // namespace

PopupExit::PopupExit(double sink, double shrink)
    : sinking_(popupMotion({.y = sink, .scaleX = shrink, .scaleY = shrink, .alpha = 0}, kTicks, Easing::Curve::Out)) {}

void PopupExit::leave(const Node& panel, Node& into, Node* leftOut, Owned<Node> shade) {
  cut();
  const double pixels = pixelsPerUnit(panel);
  const bool wasShown = leftOut && leftOut->visible();
  if (wasShown) leftOut->setVisible(false);
  const Rect area = shownArea(panel, pixels);
  auto picture = std::make_shared<const Picture>(area.empty() ? Picture() : runtime().snapshot(panel, area, pixels));
  if (wasShown) leftOut->setVisible(true);
  if (picture->empty() && !shade) return;

  Owned<Node> still = create<Node>();
  still->setPose(panel.shownPose());
  still->makeIntangible();
  if (shade) shade_ = still->add(std::move(shade));
  // The panel's own point that lies on its place is its pivot: the picture stands as far from it as the area does.
  Node& sheet = still->make<Node>();
  Bitmap& shown = sheet.make<Bitmap>(std::move(picture));
  shown.setPosition({area.x - panel.pivot().x, area.y - panel.pivot().y});
  shown.setScale(1 / pixels);
  sheet_ = sheet;
  const int depth = panel.parent() == &into ? panel.depth() : static_cast<int>(into.children().size());
  still_ = into.add(std::move(still), depth);
  // The picture may go with its holder, or be cut by the next one, before it has faded: then nothing is touched.
  fading_.play(
      {*still_}, length(), [this](int age) { step(age); }, [this] { cut(); });
}

int PopupExit::length() const { return shade_ ? std::max(kTicks, kShadeTicks) : kTicks; }

void PopupExit::step(int age) {
  if (sheet_) sheet_->setShownOffset(sinking_.leaving(age));
  if (shade_) shade_->setShownOffset(fading().leaving(age));
}

void PopupExit::cut() {
  fading_.stop();
  if (still_) still_->remove();
  still_ = {};
  sheet_ = {};
  shade_ = {};
}

int PopupExit::ticksLeft() const {
  if (!still_) return 0;
  return std::max(length() - fading_.age(), 0);
}

}  // namespace ladle
