#include "display/art.h"

#include "display/compositor/canvas.h"
#include "display/compositor/hash.h"
#include "display/compositor/raster_cache.h"
#include "display/library/drawing.h"

namespace ladle {
namespace {

constexpr double kRastersPerDoubling = 2;
constexpr double kSmallestRaster = 1.0 / 8;
constexpr double kMostStageAreas = 3;

/// A scale that somebody wrote down (0.85) gets a raster of its own. The odd ones of an animation share a few.
double rasterScale(double scale) {
  const double written = std::round(scale * 20) / 20;
  if (written > 0 && std::abs(scale - written) < 1e-6) return written;
  const double steps = std::log2(std::max(scale, kSmallestRaster)) * kRastersPerDoubling;
  return std::exp2(std::ceil(steps - 0.25) / kRastersPerDoubling);
}

bool near(double a, double b) { return std::abs(a - b) < 1e-6; }

}  // namespace

std::uint64_t Art::look() const { return (Hash() << drawing_->id()).value; }

Rect Art::extent() const { return drawing_->bounds(); }

bool Art::covers(Point local) const { return drawing_->covers(local); }

Point Art::rasterScaleFor(double a, double b, double c, double d, Point unit) const {
  const double shown = std::max(std::hypot(a / unit.x, b / unit.y), std::hypot(c / unit.x, d / unit.y));
  const double largest = std::sqrt(kMostStageAreas * kStageWidth * kStageHeight / (extent().width * extent().height));
  return unit * std::min(rasterScale(shown), largest);
}

void Art::askForRasters(const Matrix& toPixels, Point pixelsPerUnit, const ColourTransform& colour,
                        RasterCache& rasters) const {
  rasters.ask(drawing_, rasterScaleFor(toPixels.a, toPixels.b, toPixels.c, toPixels.d, pixelsPerUnit), colour);
}

bool Art::coversOpaquely(const Rect& area, const Matrix& m, Point pixelsPerUnit, const ColourTransform& colour,
                         RasterCache& rasters) const {
  const Point scale = rasterScaleFor(m.a, m.b, m.c, m.d, pixelsPerUnit);
  const Raster* raster = rasters.find(*drawing_, scale, colour);
  if (!raster || !raster->opaque) return false;
  if (!near(m.a / scale.x, 1) || !near(m.d / scale.y, 1) || !near(m.b, 0) || !near(m.c, 0)) return false;
  // As `paint` places a plain copy: on whole pixels.
  const Rect painted{std::round(m.tx + raster->origin.x), std::round(m.ty + raster->origin.y),
                     1.0 * raster->picture.width, 1.0 * raster->picture.height};
  return painted.x <= area.x && painted.y <= area.y && painted.right() >= area.right() &&
         painted.bottom() >= area.bottom();
}

void Art::paint(const Canvas& canvas) const {
  cairo_matrix_t m;
  cairo_get_matrix(canvas.cr, &m);
  const Point scale = rasterScaleFor(m.xx, m.yx, m.xy, m.yy, canvas.pixelsPerUnit);
  const Raster& raster = canvas.rasters.get(*drawing_, scale, canvas.colour);

  cairo_matrix_scale(&m, 1 / scale.x, 1 / scale.y);
  cairo_matrix_translate(&m, raster.origin.x, raster.origin.y);
  // On whole pixels an unturned raster is a plain copy: sharp, and several times faster.
  if (near(m.xx, 1) && near(m.yy, 1) && near(m.xy, 0) && near(m.yx, 0)) {
    cairo_matrix_init_translate(&m, std::round(m.x0), std::round(m.y0));
  }
  cairo_set_matrix(canvas.cr, &m);
  canvas.paintPicture(raster.picture, raster.opaque);
}

}  // namespace ladle
