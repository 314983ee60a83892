#include "localization/text_fitting.h"

#include <algorithm>
#include <cmath>

#include "display/runtime.h"
#include "platform/device.h"

namespace ladle {
namespace {

constexpr int kMostTries = 100;
constexpr int kMostLines = 999;
constexpr double kSmallestSize = 1;
constexpr double kMargin = 5;  ///< of the box's width and height, kept free
constexpr double kSqueezedWidthFactor = 1.1;

/// A field that the screen squeezes to three quarters or four fifths of its width gets more room around its text.
double widthFactor(const TextField& field) {
  const DeviceInfo& device = platform().device().info();
  const Matrix onStage = field.stageMatrix();
  const double across = onStage.a * device.screenWidth / kStageWidth;
  const double down = onStage.d * device.screenHeight / kStageHeight;
  if (down == 0) return 1;
  const double percent = std::floor(100 * across / down + 0.5);
  return percent == 75 || percent == 80 ? kSqueezedWidthFactor : 1;
}

/// Shows the text with a line break in place of each space after which the line would grow too wide. Returns the
/// number of lines so made; breaks that the text came with count only through its height.
int wrap(TextField& field, std::string text, double width) {
  const auto fits = [&](std::size_t begin, std::size_t end) {
    field.setText(std::string_view(text).substr(begin, end - begin));
    return field.textWidth() <= width;
  };
  if (fits(0, text.size())) return 1;
  int lines = 1;
  std::size_t lineStart = 0;
  for (std::size_t gap = text.find_first_of(" \n"); gap != text.npos;) {
    const std::size_t next = text.find_first_of(" \n", gap + 1);
    if (text[gap] == ' ' && !fits(lineStart, std::min(next, text.size()))) {
      text[gap] = '\n';
      ++lines;
    }
    if (text[gap] == '\n') lineStart = gap + 1;
    gap = next;
  }
  field.setText(text);
  return lines;
}

}  // namespace

void fitText(TextField& field, std::string text, const Fitting& fitting) {
  field.set(&TextStyle::bold, true);
  field.set(&TextStyle::wraps, false);
  field.set(&TextStyle::middle, fitting.centred);
  const Rect box = field.style().box;
  const double factor = widthFactor(field);
  const auto fitsAt = [&](double size) {
    field.set(&TextStyle::size, size);
    return wrap(field, text, box.width / factor) <= std::clamp(fitting.lines, 1, kMostLines) &&
           field.textHeight() + kMargin <= box.height && field.textWidth() * factor + kMargin <= box.width &&
           field.inkExtent().width <= box.width;
  };

  double size = std::max(fitting.size, kSmallestSize);
  for (int tries = 1; !fitsAt(size); ++tries, --size) {
    if (tries == kMostTries || size - 1 < kSmallestSize) {
      field.setText(text);
      break;
    }
  }
  field.set(&TextStyle::size, std::max(size + fitting.sizeAdditive, kSmallestSize));
}

}  // namespace ladle
