#include "display/compositor/raster_cache.h"

#include <algorithm>

#include "display/compositor/canvas.h"
#include "display/compositor/hash.h"
#include "display/side_by_side.h"
#include "platform/input.h"

namespace ladle {
namespace {

constexpr std::size_t kScreensKept = 7;
constexpr std::size_t kStagePixels = kStageWidth * kStageHeight;

std::uint64_t keyOf(const Drawing& drawing, Point pixelsPerUnit, const ColourTransform& colour) {
  return (Hash() << drawing.id() << pixelsPerUnit.x << pixelsPerUnit.y << colour).value;
}

}  // namespace

RasterCache::RasterCache() : rasters_(kScreensKept * kStagePixels) {}

void RasterCache::fitTo(const Picture& screen) {
  rasters_.setCapacity(kScreensKept * std::max(screen.pixels.size(), kStagePixels));
}

const Raster& RasterCache::get(const Drawing& drawing, Point pixelsPerUnit, const ColourTransform& colour) {
  const auto key = keyOf(drawing, pixelsPerUnit, colour);
  if (const Raster* known = rasters_.find(key)) return *known;
  if (collecting_) {
    static const Raster kNothingYet{Picture(1, 1), {}};
    const bool noted = std::ranges::any_of(missing_, [&](const Missing& missing) { return missing.key == key; });
    if (!noted) missing_.push_back({key, &drawing, pixelsPerUnit, colour});
    return kNothingYet;
  }
  Raster raster = colour.isIdentity() ? drawing.rasterise(pixelsPerUnit) : get(drawing, pixelsPerUnit, {});
  applyColour(raster.picture, colour);
  const std::size_t weight = raster.picture.pixels.size();
  return rasters_.put(key, std::move(raster), weight);
}

bool RasterCache::makeMissing() {
  collecting_ = false;
  if (missing_.empty()) return false;
  // The largest first, so that no thread is left with a large one at the end.
  std::ranges::sort(missing_, [](const Missing& a, const Missing& b) {
    return a.drawing->bounds().width * a.pixelsPerUnit.x * a.drawing->bounds().height * a.pixelsPerUnit.y >
           b.drawing->bounds().width * b.pixelsPerUnit.x * b.drawing->bounds().height * b.pixelsPerUnit.y;
  });
  std::vector<Raster> made(missing_.size());
  sideBySide(missing_.size(), [&](std::size_t i) {
    made[i] = missing_[i].drawing->rasterise(missing_[i].pixelsPerUnit);
    applyColour(made[i].picture, missing_[i].colour);
  });
  for (std::size_t i = 0; i < made.size(); ++i) {
    const std::size_t weight = made[i].picture.pixels.size();
    rasters_.put(missing_[i].key, std::move(made[i]), weight);
  }
  missing_.clear();
  return true;
}

}  // namespace ladle
