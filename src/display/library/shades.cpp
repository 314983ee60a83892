/*
 * Works out the colours that accompany a paint. The constructor takes the paint apart into hue,
 * saturation and lightness, moves those by amounts that depend on how yellow and how light the
 * paint is, and packs each result back into a colour.
 */
#include "display/library/shades.h"

#include <algorithm>
#include <cmath>

namespace ladle {
namespace {

struct Hsl {
  double hue;  ///< degrees
  double saturation;
  double lightness;
};

Hsl hslOf(Colour colour) {
  constexpr Hsl kCoolGrey{210, 0.2, 0};
  const auto [r, g, b] = channelsOf(colour);
  const double high = std::max({r, g, b});
  const double range = high - std::min({r, g, b});
  const double lightness = high - range / 2;
  // A grey has no hue, and the divisions below would be by zero, so greys take on a faint cool
  // one.
  if (range == 0) return {kCoolGrey.hue, kCoolGrey.saturation, lightness};
  const double sixth = high == r ? (g - b) / range : high == g ? (b - r) / range + 2 : (r - g) / range + 4;
  // With red highest and blue above green `sixth` is negative: magenta gives -1, which 360 brings
  // round to 300 degrees.
  return {std::fmod(sixth * 60 + 360, 360), range / (1 - std::abs(2 * lightness - 1)), lightness};
}

Colour colourOf(const Hsl& hsl) {
  const double reach = hsl.saturation * std::min(hsl.lightness, 1 - hsl.lightness);
  const auto channel = [&](double phase) {
    const double k = std::fmod(phase + hsl.hue / 30 + 12, 12);
    return static_cast<Colour>(
        std::lround(255 * (hsl.lightness - reach * std::clamp(std::min(k - 3, 9 - k), -1.0, 1.0))));
  };
  return channel(0) << 16 | channel(8) << 8 | channel(4);
}

/// 0 below `from`, 1 above `to`.
double ramp(double value, double from, double to) { return std::clamp((value - from) / (to - from), 0.0, 1.0); }

}  // namespace

Shades::Shades(Colour paint) {
  const auto [hue, saturation, lightness] = hslOf(paint);
  // Darkened yellow turns muddy, so it leans towards orange; near-whites keep a soft outline.
  const double yellowness = ramp(hue, 15, 50) * (1 - ramp(hue, 60, 85));
  const double paleness = ramp(lightness, 0.6, 0.9);
  const double whiteness = ramp(lightness, 0.86, 1);
  // The floor of 0.11 keeps the outline of even a black paint off pure black.
  line = colourOf({hue - 13 * yellowness, std::min(saturation, std::lerp(0.8, 0.45, paleness)),
                   std::max(0.11, lightness * std::lerp(0.58 + 0.06 * yellowness, 0.7, whiteness))});
  shade = colourOf(
      {hue - 5 * yellowness, saturation * std::lerp(0.92, 0.7, paleness), lightness * std::lerp(0.82, 0.9, paleness)});
  // Goes at most halfway to white, so lightness cannot pass 1: 0.9 becomes 0.95, while 0.5 becomes
  // 0.64.
  light = colourOf({hue, saturation, lightness + std::min(0.14, (1 - lightness) * 0.5)});
  pale = colourOf({hue, saturation, std::lerp(lightness, 1, 0.7)});
}

}  // namespace ladle
