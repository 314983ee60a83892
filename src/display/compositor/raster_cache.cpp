#include "display/compositor/raster_cache.h"

#include <algorithm>
#include <cmath>

#include "display/compositor/canvas.h"
#include "display/compositor/hash.h"
#include "display/side_by_side.h"
#include "platform/input.h"

namespace ladle {
namespace {

// The cache holds several screens of pixels: the stage's size at least, fewer of a large screen, which would
// otherwise take the memory that the rest of the game needs.
constexpr std::size_t kStagesKept = 7;
constexpr std::size_t kScreensKept = 5;
constexpr std::size_t kStagePixels = kStageWidth * kStageHeight;

/// The pixels of a drawing's raster at a scale, before it is made.
std::size_t pixelsOf(const Drawing& drawing, Point pixelsPerUnit) {
  const Rect& bounds = drawing.bounds();
  return static_cast<std::size_t>((std::ceil(bounds.width * pixelsPerUnit.x) + 1) *
                                  (std::ceil(bounds.height * pixelsPerUnit.y) + 1));
}

std::uint64_t keyOf(const Drawing& drawing, Point pixelsPerUnit, const ColourTransform& colour) {
  return (Hash() << drawing.id() << pixelsPerUnit.x << pixelsPerUnit.y << colour).value;
}

}  // namespace

RasterCache::RasterCache() : rasters_(kStagesKept * kStagePixels) {}

void RasterCache::fitTo(const Picture& screen) {
  rasters_.setCapacity(std::max(kStagesKept * kStagePixels, kScreensKept * screen.pixels.size()));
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
    return pixelsOf(*a.drawing, a.pixelsPerUnit) > pixelsOf(*b.drawing, b.pixelsPerUnit);
  });
  // What will go is let go first, so that old and new are never held together.
  std::size_t coming = 0;
  for (const Missing& missing : missing_) coming += pixelsOf(*missing.drawing, missing.pixelsPerUnit);
  rasters_.makeRoom(coming);
  std::vector<Raster> made;
  for (const Missing& missing : missing_) made.push_back(missing.drawing->blank(missing.pixelsPerUnit));
  sideBySide(missing_.size(), [&](std::size_t i) {
    missing_[i].drawing->paint(made[i], missing_[i].pixelsPerUnit);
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
