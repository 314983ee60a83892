/*
 * Paints a coloured halo around or inside a shape, using only the picture's alpha to find the
 * shape. `applyFilter` copies that alpha, shifted, into a plane, blurs it, looks up a paint for
 * each level and blends it into the picture in place. `reachOf` works from the same `Measures`, so
 * the room it asks for matches the blur and shift applied later.
 */
#include "display/compositor/filters.h"

#include <numbers>

namespace ladle {
namespace {

/// Filters can be described by a server, so their lengths are bounded.
constexpr double kLongest = 128;
constexpr int kMostPasses = 3;

using Plane = std::vector<std::uint8_t>;

struct Measures {
  Measures(const Filter& filter, Point scale) : passes(std::clamp(filter.quality, 1, kMostPasses)) {
    // std::clamp would let a NaN through to the casts below, so it becomes 0. The bound comes
    // before scaling: a blur of 200 at scale 2 counts as 128 and gives a radius of 128.
    const auto bounded = [](double length) { return std::isnan(length) ? 0 : std::clamp(length, -kLongest, kLongest); };
    const double radians = std::isfinite(filter.angle) ? filter.angle * std::numbers::pi / 180 : 0;
    radiusX = std::max(0, static_cast<int>(bounded(filter.blurX) * scale.x / 2));
    radiusY = std::max(0, static_cast<int>(bounded(filter.blurY) * scale.y / 2));
    shiftX = static_cast<int>(std::lround(bounded(filter.distance) * std::cos(radians) * scale.x));
    shiftY = static_cast<int>(std::lround(bounded(filter.distance) * std::sin(radians) * scale.y));
  }

  int passes, radiusX, radiusY, shiftX, shiftY;
};

/// Box-blurs each row and turns rows into columns, so that a second call blurs the other way and turns them back.
Plane blurredAndTurned(const Plane& plane, int width, int height, int radius) {
  Plane out(plane.size());
  // Rounded up, so that a full window stays at 255: radius 1 gives 21846, and 765 * 21846 >> 16 is
  // 255, where 21845 would give 254.
  const int share = 65536 / (2 * radius + 1) + 1;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = &plane[static_cast<std::size_t>(y) * width];
    int sum = 0;
    // Starting `radius` pixels early fills the window before the first output; whatever lies
    // beyond the row counts as 0.
    for (int x = -radius; x < width; ++x) {
      if (x + radius < width) sum += row[x + radius];
      if (x > radius) sum -= row[x - radius - 1];
      if (x >= 0)
        out[static_cast<std::size_t>(x) * height + y] = static_cast<std::uint8_t>(std::min(sum * share >> 16, 255));
    }
  }
  return out;
}

std::uint32_t scaled(std::uint32_t pixel, std::uint32_t by255) {
  // Turns 255 into 256, so that full strength leaves a pixel unchanged after the shift by 8.
  const std::uint32_t by256 = by255 + (by255 >> 7);
  return ((pixel & 0xff00ff) * by256 >> 8 & 0xff00ff) | ((pixel >> 8 & 0xff00ff) * by256 & 0xff00ff00);
}

}  // namespace

int reachOf(const Filter& filter, Point pixelsPerUnit) {
  const Measures m(filter, pixelsPerUnit);
  // Each pass spreads the halo by another radius: radius 6, 2 passes and a shift of -3 reach 15
  // pixels.
  return std::max(m.radiusX * m.passes + std::abs(m.shiftX), m.radiusY * m.passes + std::abs(m.shiftY));
}

void applyFilter(Picture& picture, const Filter& filter, Point pixelsPerUnit) {
  const Measures m(filter, pixelsPerUnit);
  const int width = picture.width;
  const int height = picture.height;
  Plane halo(picture.pixels.size());
  // The bounds keep the shifted source inside the picture for either sign of the shift.
  for (int y = std::max(0, m.shiftY); y < std::min(height, height + m.shiftY); ++y) {
    for (int x = std::max(0, m.shiftX); x < std::min(width, width + m.shiftX); ++x) {
      halo[static_cast<std::size_t>(y) * width + x] = picture.at(x - m.shiftX, y - m.shiftY) >> 24;
    }
  }
  for (int pass = 0; pass < m.passes; ++pass) {
    halo = blurredAndTurned(blurredAndTurned(halo, width, height, m.radiusX), height, width, m.radiusY);
  }

  std::array<std::uint32_t, 256> paintFor{};
  for (std::size_t level = 0; level < paintFor.size(); ++level) {
    // Strength saturates before alpha dims it: level 100 at strength 4 and alpha 0.5 gives 127.
    const double opacity = std::min(255.0, (filter.inner ? 255 - level : level) * filter.strength) * filter.alpha;
    paintFor[level] = scaled(0xff000000 | filter.colour, opacity > 0 ? static_cast<int>(std::min(opacity, 255.0)) : 0);
  }
  for (std::size_t i = 0; i < halo.size(); ++i) {
    std::uint32_t& pixel = picture.pixels[i];
    const std::uint32_t paint = paintFor[halo[i]];
    const std::uint32_t shape = filter.knockout ? 0 : pixel;
    // Inner paint lies over the shape, within its alpha; other paint lies beneath it. Both go by
    // the pixel's old alpha, even when knockout drops the shape.
    pixel = filter.inner ? scaled(paint, pixel >> 24) + scaled(shape, 255 - (paint >> 24))
                         : shape + scaled(paint, 255 - (pixel >> 24));
  }
}

}  // namespace ladle
