/*
 * Measures, paints and hit-tests SVG drawings through librsvg. A new drawing only joins a waiting
 * list; `measureWaiting` measures the whole list side by side, and `bounds` measures a single one
 * that is asked about sooner. Rasters take two steps, `blank` for the memory and `paint` for the
 * pixels, so that they can run on different threads. Hit tests read a coarse stencil made on first
 * need.
 */
#include "display/library/drawing.h"

#include <librsvg/rsvg.h>

#include <utility>

#include "display/compositor/canvas.h"
#include "display/library/markup.h"
#include "display/side_by_side.h"

namespace ladle {
namespace {

constexpr double kStencilPixelsPerUnit = 0.5;
constexpr double kLongestStencilSide = 200;
constexpr std::uint32_t kLeastHitAlpha = 40;

// This counter and the waiting list have no lock, so drawings must not be made on several threads
// at once.
std::uint64_t lastId = 0;

/// Drawings made but not measured yet, in the order they were made.
std::vector<const Drawing*>& waiting() {
  static std::vector<const Drawing*> drawings;
  return drawings;
}

using Handle = std::unique_ptr<RsvgHandle, void (*)(void*)>;

/// `view` is the area of the drawing that the document shows, stretched to whatever it is drawn on.
Handle parsed(const SvgRequest& request, const Rect& view) {
  const std::string text = svgText(request, view);
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                g_object_unref);
  if (handle) return handle;
  // Frees the error once its message has been copied into the exception.
  const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
  throw AssetError(request.file.string() + ": " + error->message);
}

}  // namespace

Drawing::Drawing(SvgRequest request, Where from) : request_(std::move(request)), from_(std::move(from)), id_(++lastId) {
  waiting().push_back(this);
}

Drawing::~Drawing() {
  // An unmeasured drawing may still be on the waiting list, where its address would dangle.
  if (!bounds_) std::erase(waiting(), this);
}

Rect Drawing::measured() const {
  // Ink outside the view is measured too, and a small view keeps the renderer's scratch surfaces small.
  const RsvgRectangle view{0, 0, 8, 8};
  // View and shown area are both 8 by 8, so the ink comes out in the drawing's own units.
  RsvgRectangle ink{};
  const Handle handle = parsed(request_, {0, 0, view.width, view.height});
  rsvg_handle_get_geometry_for_layer(handle.get(), "#drawing-root", &view, &ink, nullptr, nullptr);
  return {ink.x, ink.y, ink.width, ink.height};
}

const Rect& Drawing::bounds() const {
  if (!bounds_) {
    // Off the list before measuring, so a failure does not leave it there; `bounds_` then stays
    // empty and the next call tries again.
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
    // Each task writes only its own slot, so no lock is needed; `bounds_` is set afterwards on the
    // calling thread.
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

// Rounds outwards to whole pixels: 2.6 to 6.6 gives origin 2 and width 5. An empty drawing still
// gets one pixel.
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
  // Maps the raster's pixels back to drawing units, so the rounded margin is shown too and nothing
  // is stretched: at 2 pixels per unit, pixels 2 to 7 show units 1 to 3.5.
  const Handle handle =
      parsed(request_, toPixels.inverse().map(Rect{raster.origin.x, raster.origin.y, size.width, size.height}));
  const Surface surface = surfaceOn(raster.picture);
  rsvg_handle_render_document(handle.get(), Context(cairo_create(surface.get())).get(), &size, nullptr);
}

bool Drawing::covers(Point point) const {
  if (!bounds().contains(point)) return false;
  if (stencil_.painted.empty()) {
    // Half a pixel per unit, or less for large drawings: 1000 units across gives 200 / 1000 = 0.2.
    // The size is above zero here, since an empty rectangle contains no point.
    const double scale =
        std::min(kStencilPixelsPerUnit, kLongestStencilSide / std::max(bounds().width, bounds().height));
    const auto [picture, origin, opaque] = rasterise({scale, scale});
    stencil_ = {{}, {origin.x, origin.y, 1.0 * picture.width, 1.0 * picture.height}, scale};
    // The top byte is the alpha; fainter pixels let the pointer through.
    for (const auto pixel : picture.pixels) stencil_.painted.push_back(pixel >> 24 >= kLeastHitAlpha);
  }
  const Rect& area = stencil_.area;
  const Point pixel = point * stencil_.pixelsPerUnit;
  // Rows lie one after the other from the area's corner: with corner (-2, -1) and width 10, pixel
  // (0.5, 1.2) is entry 2 * 10 + 2 = 22. `contains` comes first to keep the index in range.
  return area.contains(pixel) && stencil_.painted[static_cast<std::size_t>((std::floor(pixel.y) - area.y) * area.width +
                                                                           std::floor(pixel.x) - area.x)];
}

}  // namespace ladle
