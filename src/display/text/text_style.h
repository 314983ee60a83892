#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "display/colour.h"
#include "display/geometry.h"

namespace ladle {

/// Left and right change places in a paragraph that runs from right to left.
enum class TextAlign { Left, Centre, Right };

/// A text field as a timeline describes it.
struct TextStyle {
  Rect box;          ///< in the field's own coordinates
  double size = 32;  ///< of the letters, in stage units
  Colour colour = 0x5b3a29;
  bool bold = true;
  TextAlign align = TextAlign::Centre;
  std::optional<Colour> outline;
  std::string text;
  bool italic = false;
  bool underline = false;
  bool wraps = true;            ///< a line that is wider than the box is broken
  bool middle = false;          ///< the text stands in the middle of the box's height, not at its top
  std::string font;             ///< a family to try before the game's own
  std::string language = "en";  ///< BCP 47; it chooses among the forms of a letter

  bool operator==(const TextStyle&) const = default;
};

/// How a stretch of text differs from its field's style.
struct TextFormat {
  std::optional<double> size;
  std::optional<Colour> colour;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;

  bool operator==(const TextFormat&) const = default;
};

/// Places in a text are byte offsets into its UTF-8, as `std::string` gives them.
struct FormatRange {
  std::size_t begin = 0;
  std::size_t end = 0;
  TextFormat format;
};

}  // namespace ladle
