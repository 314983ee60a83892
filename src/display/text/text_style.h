#pragma once

#include <optional>
#include <string>

#include "display/colour.h"
#include "display/geometry.h"

namespace ladle {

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
};

}  // namespace ladle
