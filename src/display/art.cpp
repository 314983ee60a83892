#include "display/art.h"

#include <optional>

#include "display/compositor/canvas.h"
#include "display/compositor/hash.h"
#include "display/compositor/raster_cache.h"
#include "display/library/drawing.h"

namespace ladle {
namespace {

constexpr double kRastersPerDoubling = 2;
constexpr double kSmallestRaster = 1.0 / 8;
constexpr double kMostStageAreas = 3;
/// Scales written down have two decimals; one placed inside another multiplies them, so a drawing that stands still
/// inside a template still lands on this grid.
constexpr double kWrittenGrid = 10000;

/// A scale that somebody wrote down (0.85, or 1.12 times 2.1) gets a raster of its own, which is painted as a plain
/// copy. The odd ones of an animation share a few.
double rasterScale(double scale) {
  const double written = std::round(scale * kWrittenGrid) / kWrittenGrid;
  if (written > 0 && std::abs(scale - written) < 1e-6) return written;
  const double steps = std::log2(std::max(scale, kSmallestRaster)) * kRastersPerDoubling;
  return std::exp2(std::ceil(steps - 0.25) / kRastersPerDoubling);
}

bool near(double a, double b) { return std::abs(a - b) < 1e-6; }

/// Where a raster made at `scale` lands on whole pixels when it is drawn through `toPixels` unturned and at its own
/// size: then it is painted as a plain copy, sharp and several times faster. Nothing when it is turned or stretched.
std::optional<Point> plainCopyCorner(const Matrix& toPixels, Point scale, Point origin) {
  const Matrix m{toPixels.a / scale.x, toPixels.b / scale.x, toPixels.c / scale.y,
                 toPixels.d / scale.y, toPixels.tx,          toPixels.ty};
  if (!near(m.a, 1) || !near(m.d, 1) || !near(m.b, 0) || !near(m.c, 0)) return std::nullopt;
  const Point corner = m.map(origin);
  return Point{std::round(corner.x), std::round(corner.y)};
}

}  // namespace

std::uint64_t Art::look() const { return (Hash() << drawing_->id()).value; }

Rect Art::extent() const { return drawing_->bounds(); }

bool Art::covers(Point local) const { return drawing_->covers(local); }

Point Art::rasterScaleFor(const Matrix& toPixels, Point unit) const {
  const Matrix& m = toPixels;
  const double largest = std::sqrt(kMostStageAreas * kStageWidth * kStageHeight / (extent().width * extent().height));
  const auto fitted = [&](double shown) { return std::min(rasterScale(shown), largest); };
  // Stretched but not turned: each way gets its own scale, so that a prop squashed on purpose is still a plain copy.
  if (near(m.b, 0) && near(m.c, 0))
    return {unit.x * fitted(std::abs(m.a / unit.x)), unit.y * fitted(std::abs(m.d / unit.y))};
  const double shown = std::max(std::hypot(m.a / unit.x, m.b / unit.y), std::hypot(m.c / unit.x, m.d / unit.y));
  return unit * fitted(shown);
}

void Art::askForRasters(const Matrix& toPixels, Point pixelsPerUnit, const ColourTransform& colour,
                        RasterCache& rasters) const {
  rasters.ask(drawing_, rasterScaleFor(toPixels, pixelsPerUnit), colour);
}

bool Art::coversOpaquely(const Rect& area, const Matrix& toPixels, Point pixelsPerUnit, const ColourTransform& colour,
                         RasterCache& rasters) const {
  const Point scale = rasterScaleFor(toPixels, pixelsPerUnit);
  const Raster* raster = rasters.find(*drawing_, scale, colour);
  if (!raster || !raster->opaque) return false;
  const auto corner = plainCopyCorner(toPixels, scale, raster->origin);
  if (!corner) return false;
  const Rect painted{corner->x, corner->y, 1.0 * raster->picture.width, 1.0 * raster->picture.height};
  return painted.x <= area.x && painted.y <= area.y && painted.right() >= area.right() &&
         painted.bottom() >= area.bottom();
}

void Art::paint(const Canvas& canvas) const {
  cairo_matrix_t m;
  cairo_get_matrix(canvas.cr, &m);
  const Matrix toPixels{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
  const Point scale = rasterScaleFor(toPixels, canvas.pixelsPerUnit);
  const Raster& raster = canvas.rasters.get(*drawing_, scale, canvas.colour);

  if (const auto corner = plainCopyCorner(toPixels, scale, raster.origin)) {
    cairo_matrix_init_translate(&m, corner->x, corner->y);
  } else {
    cairo_matrix_scale(&m, 1 / scale.x, 1 / scale.y);
    cairo_matrix_translate(&m, raster.origin.x, raster.origin.y);
  }
  cairo_set_matrix(canvas.cr, &m);
  canvas.paintPicture(raster.picture, raster.opaque);
}

}  // namespace ladle
