/*
 * Stateless helpers for random draws, whole-unit geometry, pointer hits and stepwise fades. The
 * fades hold their progress in the node's own alpha, so a caller repeats the call until it returns
 * true.
 */
#include "icecream/gm.h"

#include <cmath>
#include <numbers>

#include "display/runtime.h"
#include "platform/chance.h"

namespace ladle::icecream {
namespace {

constexpr double kLowestChannel = 70;
constexpr double kChannelRange = 205;

int cut(double value) { return static_cast<int>(value); }

}  // namespace

double GM::choose(std::initializer_list<double> values) {
  // The list must not be empty, as an element is always read.
  return *(values.begin() + cut(platform().chance().fraction() * static_cast<double>(values.size())));
}

int GM::pdis2(int x1, int y1, int x2, int y2) { return std::abs(x2 - x1) + std::abs(y2 - y1); }

int GM::pdis(double x1, double y1, double x2, double y2) {
  // Cutting comes first: from (0.9, 0) to (3.2, 4) the sides are 3 and 4, and the result is 5.
  const double dx = cut(x2) - cut(x1);
  const double dy = cut(y2) - cut(y1);
  return cut(std::sqrt(dx * dx + dy * dy));
}

int GM::pdir(double x1, double y1, double x2, double y2) {
  double angle = std::atan2(cut(y2) - cut(y1), cut(x2) - cut(x1)) * 180 / std::numbers::pi;
  // Screen y grows downwards, so the angle is mirrored: a point straight above gives -90 and
  // becomes 90, one straight below gives 90 and becomes 270.
  angle = angle > 0 ? 360 - angle : -angle;
  return cut(angle) % 360;
}

bool GM::hitM(const Node* node, bool shape) {
  if (!node || !node->onStage()) return false;
  const Point at = pointer().position();
  return shape ? node->hitsShape(at) : node->hitsBox(at);
}

bool GM::fadeIn(Node& node, double step, double scale) {
  node.setVisible(true);
  node.setAlpha(std::min(1.0, node.alpha() + step));
  if (scale != 0) node.setScale(node.scaleY() + scale);
  return node.alpha() >= 1;
}

bool GM::fadeOut(Node& node, double step, double scale) {
  node.setAlpha(std::max(0.0, node.alpha() - step));
  if (node.alpha() <= 0) node.setVisible(false);
  if (scale != 0) node.setScale(node.scaleY() + scale);
  return node.alpha() <= 0;
}

void GM::setRandomColor(Node& node) {
  // Draws from 70 up to 275, which `colorHex` turns into multipliers from 0.27 to about 1.08, so
  // no channel goes near black.
  const auto channel = [] { return colorHex(kLowestChannel + platform().chance().fraction() * kChannelRange); };
  ColourTransform colour;
  colour.multiplier = Channels{channel(), channel(), channel()};
  node.setColourTransform(colour);
}

double GM::colorHex(double x) { return std::round(x * 100 / 255) / 100; }

std::size_t GM::randomIndex(std::size_t count) {
  return static_cast<std::size_t>(platform().chance().fraction() * static_cast<double>(count));
}

}  // namespace ladle::icecream
