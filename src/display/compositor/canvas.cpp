/*
 * Bridges pictures and cairo: wraps pixels as surfaces, recolours them and paints with the
 * inherited alpha and colour.
 */
#include "display/compositor/canvas.h"

#include <algorithm>

namespace ladle {

Surface surfaceOn(const Picture& picture, bool opaque) {
  // Cairo has no read-only surfaces; one that is only a source is never written to.
  auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.pixels.data()));
  // The surface borrows the pixels, so the picture must outlive it.
  return Surface(cairo_image_surface_create_for_data(pixels, opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                                     picture.width, picture.height, picture.width * 4));
}

bool isOpaque(const Picture& picture) {
  // Without the first test an empty picture would count as opaque.
  return !picture.empty() &&
         std::ranges::all_of(picture.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
}

void applyColour(Picture& picture, const ColourTransform& colour) {
  if (colour.isIdentity()) return;
  std::array<int, 3> multiplier{}, offset{};  // in 256ths
  for (std::size_t i = 0; i < offset.size(); ++i) {
    multiplier[i] = static_cast<int>(std::lround(colour.multiplier[i] * 256));
    offset[i] = static_cast<int>(std::lround(colour.offset[i] * 256));
  }
  for (auto& pixel : picture.pixels) {
    const int alpha = static_cast<int>(pixel >> 24);
    if (alpha == 0) continue;
    const auto channel = [&](std::size_t i, int shift) {
      const int value = static_cast<int>(pixel >> shift & 0xff);
      // Channels are premultiplied, so the offset is weighted by alpha and no result may exceed
      // alpha. With alpha 128, value 64, multiplier 0.5 and offset 0.25: (64 * 128 + 128 * 64) >>
      // 8 = 64.
      return static_cast<std::uint32_t>(std::clamp((value * multiplier[i] + alpha * offset[i]) >> 8, 0, alpha))
             << shift;
    };
    pixel = (pixel & 0xff000000) | channel(0, 16) | channel(1, 8) | channel(2, 0);
  }
}

void Canvas::setColour(Colour paint, double opacity) const {
  // A full tint has multiplier 0 and the paint as its offset, so the combined offset is the paint
  // after the inherited transform.
  const auto [r, g, b] = (colour * ColourTransform::tint(paint, 1)).offset;
  cairo_set_source_rgba(cr, r, g, b, alpha * opacity);
}

void Canvas::paintPicture(const Picture& picture, bool opaque) const {
  const Surface source = surfaceOn(picture, opaque);
  cairo_set_source_surface(cr, source.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cr, alpha);
  // Replacing the source makes the context let go of the surface, whose pixels may belong to a
  // temporary picture, as in `Bitmap::paint`.
  cairo_set_source_rgb(cr, 0, 0, 0);
}

}  // namespace ladle
