#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ladle {

/// 0xRRGGBB.
using Colour = std::uint32_t;

/// Red, green and blue from 0 to 1.
using Channels = std::array<double, 3>;

Channels channelsOf(Colour colour);
/// Reads "#rgb", "#rrggbb" or "rrggbb".
std::optional<Colour> parseColour(std::string_view text);
std::string colourText(Colour colour);

/// Each channel becomes channel x multiplier + offset.
struct ColourTransform {
  Channels multiplier{1, 1, 1};
  Channels offset{0, 0, 0};

  /// Mixes `amount` (0 to 1) of a colour in.
  static ColourTransform tint(Colour colour, double amount);
  /// Darkens as a coloured glass would, which keeps outlines and shading: food browns this way.
  static ColourTransform multiply(Colour colour);

  bool isIdentity() const { return *this == ColourTransform{}; }
  /// `inner` first, then `outer`.
  friend ColourTransform operator*(const ColourTransform& outer, const ColourTransform& inner);
  bool operator==(const ColourTransform&) const = default;
};

}  // namespace ladle
