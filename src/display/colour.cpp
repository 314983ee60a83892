/*
 * Converts colours between packed numbers, text and channels, and builds the per-channel
 * transforms that are combined on the way down to a leaf.
 */
#include "display/colour.h"

#include <charconv>
#include <cstdio>

namespace ladle {

Channels channelsOf(Colour colour) {
  return {(colour >> 16 & 0xff) / 255.0, (colour >> 8 & 0xff) / 255.0, (colour & 0xff) / 255.0};
}

std::optional<Colour> parseColour(std::string_view text) {
  const bool marked = text.starts_with('#');
  if (marked) text.remove_prefix(1);
  Colour value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
  if (text.size() == 6) return value;
  // Each digit is spread to a byte of its own and then doubled: "#f80" gives 0xf0800, times 0x11
  // is 0xff8800.
  if (text.size() == 3 && marked) return ((value & 0xf00) << 8 | (value & 0xf0) << 4 | (value & 0xf)) * 0x11;
  return std::nullopt;
}

std::string colourText(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", colour & 0xffffff);
  return text;
}

ColourTransform ColourTransform::tint(Colour colour, double amount) {
  const auto [r, g, b] = channelsOf(colour);
  return {{1 - amount, 1 - amount, 1 - amount}, {r * amount, g * amount, b * amount}};
}

ColourTransform ColourTransform::multiply(Colour colour) { return {.multiplier = channelsOf(colour)}; }

ColourTransform operator*(const ColourTransform& outer, const ColourTransform& inner) {
  ColourTransform both;
  for (std::size_t i = 0; i < both.offset.size(); ++i) {
    both.multiplier[i] = outer.multiplier[i] * inner.multiplier[i];
    // The outer multiplier also scales the inner offset, since outer(inner(x)) = outer.multiplier
    // * (inner.multiplier * x + inner.offset) + outer.offset; swapping the operands can change the
    // result.
    both.offset[i] = outer.multiplier[i] * inner.offset[i] + outer.offset[i];
  }
  return both;
}

}  // namespace ladle
