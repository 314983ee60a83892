/*
 * Keeps a picture in memory, blends stamps into it pixel by pixel, then hands it to the bitmap
 * node that shows it. Pixels are premultiplied, with alpha in the top byte. The free function at
 * the end draws a symbol into a picture of its own, which can serve as a brush.
 */
#include "icecream/levels/paint_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "display/clip.h"
#include "display/runtime.h"

namespace ladle::icecream {
namespace {

constexpr std::uint32_t kChannel = 0xff;

/// A premultiplied pixel laid over another.
std::uint32_t over(std::uint32_t top, std::uint32_t below) {
  // The share of the lower pixel that shows through: a top alpha of 128 keeps 127/255, so a lower
  // channel of 255 adds 127.
  const std::uint32_t keep = kChannel - (top >> 24);
  if (keep == 0) return top;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t channel = ((top >> shift) & kChannel) + ((below >> shift) & kChannel) * keep / kChannel;
    out |= std::min(channel, kChannel) << shift;
  }
  return out;
}

}  // namespace

PaintPicture::PaintPicture(Node& holder, int width, int height)
    : picture_(std::make_shared<Picture>(width, height)), shown_(holder.add(create<Bitmap>(picture_))) {
  shown_->makeIntangible();
}

void PaintPicture::stamp(const Picture& brush, PixelRect area, int x, int y) {
  if (!picture_) return;
  Picture& paint = *picture_;
  // Clips the loops to the area, the brush and the picture at once: with x at -3 the columns start
  // at 3, so no index leaves either pixel array.
  const int fromX = std::max({0, -x, -area.x});
  const int fromY = std::max({0, -y, -area.y});
  const int toX = std::min({area.width, paint.width - x, brush.width - area.x});
  const int toY = std::min({area.height, paint.height - y, brush.height - area.y});
  for (int row = fromY; row < toY; ++row) {
    for (int column = fromX; column < toX; ++column) {
      const std::uint32_t top = brush.at(area.x + column, area.y + row);
      if (top == 0) continue;
      std::uint32_t& below = paint.pixels[static_cast<std::size_t>(y + row) * paint.width + x + column];
      below = over(top, below);
    }
  }
  // The same pixels, changed: the display draws them again.
  if (shown_) shown_->setPicture(picture_);
}

void PaintPicture::free() {
  if (shown_) shown_->remove();
  picture_.reset();
}

Picture pictureOf(std::string_view symbol, int margin) {
  const Owned<Clip> clip = createSymbol(symbol);
  const Rect bounds = clip->localBounds();
  const Rect area{0, 0, std::ceil(bounds.width) + margin, std::ceil(bounds.height) + margin};
  return runtime().snapshot(*clip, area);
}

}  // namespace ladle::icecream
