#include "display/library/drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "display/compositor/canvas.h"
#include "display/library/markup.h"
#include "display/side_by_side.h"

namespace ladle {
namespace {

constexpr double kStencilPixelsPerUnit = 0.5;
constexpr double kLongestStencilSide = 200;
constexpr std::uint32_t kLeastHitAlpha = 40;

std::uint64_t lastId = 0;

/// Drawings made but not measured yet, in the order they were made.
std::vector<const Drawing*>& waiting() {
  static std::vector<const Drawing*> drawings;
  return drawings;
}

/// A turned shape's ink is measured by the renderer as the square around the circle through its corners, up to twice
/// as large as it is; such a drawing is painted small once, and the paint is measured.
constexpr double kMeasuringPixels = 96;
constexpr std::array<std::string_view, 3> kTurning{"rotate(", "matrix(", "skew"};

using Handle = std::unique_ptr<RsvgHandle, void (*)(void*)>;

Handle parsed(const SvgRequest& request, const std::string& text) {
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                g_object_unref);
  if (handle) return handle;
  const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
  throw AssetError(request.file.string() + ": " + error->message);
}

/// `view` is the area of the drawing that the document shows, stretched to whatever it is drawn on.
Handle parsed(const SvgRequest& request, const Rect& view) { return parsed(request, svgText(request, view)); }

/// The smallest rectangle around the paint within `loose`, to a pixel of a small painting of it.
Rect paintWithin(const SvgRequest& request, const Rect& loose) {
  const double scale = kMeasuringPixels / std::max(loose.width, loose.height);
  Picture picture(static_cast<int>(std::ceil(loose.width * scale)), static_cast<int>(std::ceil(loose.height * scale)));
  const Handle handle = parsed(request, loose);
  const RsvgRectangle size{0, 0, 1.0 * picture.width, 1.0 * picture.height};
  {
    const Surface surface = surfaceOn(picture);
    rsvg_handle_render_document(handle.get(), Context(cairo_create(surface.get())).get(), &size, nullptr);
  }
  int left = picture.width, top = picture.height, right = -1, bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.at(x, y) >> 24 == 0) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return loose;
  // Any paint at all counts, so the pixels found hold all of it.
  const Point unitsPerPixel{loose.width / picture.width, loose.height / picture.height};
  const Rect paint{loose.x + left * unitsPerPixel.x, loose.y + top * unitsPerPixel.y,
                   (right - left + 1) * unitsPerPixel.x, (bottom - top + 1) * unitsPerPixel.y};
  return paint.intersection(loose);
}

}  // namespace

Drawing::Drawing(SvgRequest request, Where from) : request_(std::move(request)), from_(std::move(from)), id_(++lastId) {
  waiting().push_back(this);
}

Drawing::~Drawing() {
  if (!bounds_) std::erase(waiting(), this);
}

Rect Drawing::measured() const {
  // Ink outside the view is measured too, and a small view keeps the renderer's scratch surfaces small.
  const RsvgRectangle view{0, 0, 8, 8};
  RsvgRectangle ink{};
  const std::string text = svgText(request_, {0, 0, view.width, view.height});
  const Handle handle = parsed(request_, text);
  rsvg_handle_get_geometry_for_layer(handle.get(), "#drawing-root", &view, &ink, nullptr, nullptr);
  const Rect loose{ink.x, ink.y, ink.width, ink.height};
  const bool turns =
      std::ranges::any_of(kTurning, [&](std::string_view word) { return text.find(word) != std::string::npos; });
  return turns && loose.width > 0 && loose.height > 0 ? paintWithin(request_, loose) : loose;
}

const Rect& Drawing::bounds() const {
  if (!bounds_) {
    std::erase(waiting(), this);
    try {
      bounds_ = measured();
    } catch (const AssetError& error) {
      from_.fail(error.what());
    }
  }
  return *bounds_;
}

void Drawing::measureWaiting() {
  const std::vector<const Drawing*> drawings = std::exchange(waiting(), {});
  std::vector<std::optional<Rect>> measures(drawings.size());
  try {
    sideBySide(drawings.size(), [&](std::size_t i) { measures[i] = drawings[i]->measured(); });
  } catch (const AssetError&) {
    // Those that failed are measured again when asked about, which tells where they were asked for.
  }
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    if (measures[i]) {
      drawings[i]->bounds_ = measures[i];
    } else {
      waiting().push_back(drawings[i]);
    }
  }
}

Raster Drawing::rasterise(Point pixelsPerUnit) const {
  Raster raster = blank(pixelsPerUnit);
  paint(raster, pixelsPerUnit);
  return raster;
}

Raster Drawing::blank(Point pixelsPerUnit) const {
  const Rect exact = Matrix::scaling(pixelsPerUnit.x, pixelsPerUnit.y).map(bounds());
  const Point origin{std::floor(exact.x), std::floor(exact.y)};
  const int width = static_cast<int>(std::max(1.0, std::ceil(exact.right()) - origin.x));
  const int height = static_cast<int>(std::max(1.0, std::ceil(exact.bottom()) - origin.y));
  return {Picture(width, height), origin};
}

void Drawing::paint(Raster& raster, Point pixelsPerUnit) const {
  const Matrix toPixels = Matrix::scaling(pixelsPerUnit.x, pixelsPerUnit.y);
  const RsvgRectangle size{0, 0, 1.0 * raster.picture.width, 1.0 * raster.picture.height};
  const Handle handle =
      parsed(request_, toPixels.inverse().map(Rect{raster.origin.x, raster.origin.y, size.width, size.height}));
  const Surface surface = surfaceOn(raster.picture);
  rsvg_handle_render_document(handle.get(), Context(cairo_create(surface.get())).get(), &size, nullptr);
}

bool Drawing::covers(Point point) const {
  if (!bounds().contains(point)) return false;
  if (stencil_.painted.empty()) {
    const double scale =
        std::min(kStencilPixelsPerUnit, kLongestStencilSide / std::max(bounds().width, bounds().height));
    const auto [picture, origin, opaque] = rasterise({scale, scale});
    stencil_ = {{}, {origin.x, origin.y, 1.0 * picture.width, 1.0 * picture.height}, scale};
    for (const auto pixel : picture.pixels) stencil_.painted.push_back(pixel >> 24 >= kLeastHitAlpha);
  }
  const Rect& area = stencil_.area;
  const Point pixel = point * stencil_.pixelsPerUnit;
  return area.contains(pixel) && stencil_.painted[static_cast<std::size_t>((std::floor(pixel.y) - area.y) * area.width +
                                                                           std::floor(pixel.x) - area.x)];
}

}  // namespace ladle
