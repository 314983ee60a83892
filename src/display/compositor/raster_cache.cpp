#include "display/compositor/raster_cache.h"

#include "display/compositor/canvas.h"
#include "display/compositor/hash.h"
#include "platform/input.h"

namespace ladle {
namespace {

constexpr std::size_t kScreensKept = 7;
constexpr std::size_t kStagePixels = kStageWidth * kStageHeight;

}  // namespace

RasterCache::RasterCache() : rasters_(kScreensKept * kStagePixels) {}

void RasterCache::fitTo(const Picture& screen) {
  rasters_.setCapacity(kScreensKept * std::max(screen.pixels.size(), kStagePixels));
}

const Raster& RasterCache::get(const Drawing& drawing, Point pixelsPerUnit, const ColourTransform& colour) {
  const auto key = (Hash() << drawing.id() << pixelsPerUnit.x << pixelsPerUnit.y << colour).value;
  if (const Raster* known = rasters_.find(key)) return *known;
  Raster raster = colour.isIdentity() ? drawing.rasterise(pixelsPerUnit) : get(drawing, pixelsPerUnit, {});
  applyColour(raster.picture, colour);
  const std::size_t weight = raster.picture.pixels.size();
  return rasters_.put(key, std::move(raster), weight);
}

}  // namespace ladle
