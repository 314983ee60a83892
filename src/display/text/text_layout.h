#pragma once

#include <optional>
#include <vector>

#include "display/text/shaping.h"

namespace ladle {

struct Canvas;

/// Shaped lines set into a field's box. A line's height and baseline follow from its letter size alone, so a text
/// stands in the same place whichever fonts its script needs.
class TextLayout {
 public:
  /// Between the box's edge and the text.
  static constexpr double kGutter = 2;

  TextLayout(const TextStyle& style, const std::vector<FormatRange>& formats);

  double width() const { return width_; }
  double height() const { return height_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  Rect ink() const { return ink_; }
  std::optional<Rect> charBox(std::size_t offset) const;
  void paint(const Canvas& canvas) const;

 private:
  struct Line {
    PangoLayoutLine* glyphs;
    double size;  ///< of its largest letters
    Rect box;
    Rect ink;  ///< empty for a line that is not drawn
  };

  void measureLines(const TextStyle& style);
  void placeLines(const TextStyle& style);
  void paintLines(const Canvas& canvas, bool asOutline) const;
  void paintLine(const Canvas& canvas, const Line& line, bool asOutline) const;

  ShapedText shaped_;
  Colour colour_;
  std::optional<Colour> outline_;
  std::vector<Line> lines_;
  double width_ = 0;
  double height_ = 0;
  Rect ink_;
};

}  // namespace ladle
