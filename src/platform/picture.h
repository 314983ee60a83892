/*
 * Holds an image in one flat array of pixels, and a rectangle in whole pixels.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ladle {

/// Pixels as premultiplied 0xAARRGGBB, row after row without padding.
struct Picture {
  Picture() = default;
  // Widened before multiplying, so the product is not limited to the range of `int`.
  Picture(int w, int h, std::uint32_t fill = 0) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

  bool empty() const { return pixels.empty(); }
  // In a picture 10 wide, (3, 2) is element 23. The caller keeps x and y within bounds.
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

}  // namespace ladle
