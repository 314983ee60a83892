#include "display/compositor/raster_cache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "display/compositor/canvas.h"
#include "display/compositor/hash.h"
#include "display/side_by_side.h"
#include "platform/input.h"

namespace ladle {
namespace {

// The cache holds several screens of pixels: the stage's size at least, fewer of a large screen, which would
// otherwise take the memory that the rest of the game needs.
constexpr std::size_t kStagesKept = 7;
constexpr double kScreensKept = 3.5;
constexpr std::size_t kStagePixels = kStageWidth * kStageHeight;
constexpr std::uint64_t kComposedMark = 0xc0;  ///< sets a composed picture's key apart from a drawing's

std::uint64_t keyOf(const Drawing& drawing, Point pixelsPerUnit, const ColourTransform& colour) {
  return (Hash() << drawing.id() << pixelsPerUnit.x << pixelsPerUnit.y << colour).value;
}

/// The pixels of a drawing's raster at a scale, before it is made.
std::size_t pixelsOf(const Drawing& drawing, Point pixelsPerUnit) {
  const Rect& bounds = drawing.bounds();
  return static_cast<std::size_t>((std::ceil(bounds.width * pixelsPerUnit.x) + 1) *
                                  (std::ceil(bounds.height * pixelsPerUnit.y) + 1));
}

std::uint64_t composedKey(std::uint64_t look) { return (Hash{look} << kComposedMark).value; }

}  // namespace

RasterCache::RasterCache() : rasters_(kStagesKept * kStagePixels) {}

RasterCache::~RasterCache() = default;

void RasterCache::fitTo(const Picture& screen) {
  const auto screens = static_cast<std::size_t>(kScreensKept * static_cast<double>(screen.pixels.size()));
  rasters_.setCapacity(std::max(kStagesKept * kStagePixels, screens));
}

void RasterCache::ask(const std::shared_ptr<const Drawing>& drawing, Point pixelsPerUnit,
                      const ColourTransform& colour) {
  const auto key = keyOf(*drawing, pixelsPerUnit, colour);
  if (rasters_.find(key)) return;
  if (std::ranges::any_of(missing_, [&](const Missing& missing) { return missing.key == key; })) return;
  missing_.push_back({key, drawing, pixelsPerUnit, colour});
}

std::unique_ptr<RasterCache::Batch> RasterCache::batchOfMissing() {
  auto batch = std::make_unique<Batch>();
  batch->missing = std::exchange(missing_, {});
  // The largest first, so that no thread is left with a large one at the end.
  std::ranges::sort(batch->missing, std::greater{},
                    [](const Missing& missing) { return pixelsOf(*missing.drawing, missing.pixelsPerUnit); });
  std::size_t coming = 0;
  for (const Missing& missing : batch->missing) coming += pixelsOf(*missing.drawing, missing.pixelsPerUnit);
  // What will go is let go first, so that old and new are never held together.
  rasters_.makeRoom(coming);
  // A small raster is made here, in the game thread's memory, which another thread's would keep once it is freed. A
  // large one has a mapping of its own wherever it is made, and is made by the thread that paints it, so that the
  // game does not wait while its pages are cleared.
  for (const Missing& missing : batch->missing) {
    const bool large = pixelsOf(*missing.drawing, missing.pixelsPerUnit) * sizeof(std::uint32_t) >= kOwnMappingFrom;
    batch->made.push_back(large ? Raster{} : missing.drawing->blank(missing.pixelsPerUnit));
  }
  return batch;
}

void RasterCache::paint(Batch& batch) {
  sideBySide(batch.missing.size(), [&](std::size_t i) {
    if (batch.made[i].picture.empty()) batch.made[i] = batch.missing[i].drawing->blank(batch.missing[i].pixelsPerUnit);
    batch.missing[i].drawing->paint(batch.made[i], batch.missing[i].pixelsPerUnit);
    applyColour(batch.made[i].picture, batch.missing[i].colour);
    batch.made[i].opaque = isOpaque(batch.made[i].picture);
  });
}

void RasterCache::makeMissing() {
  if (missing_.empty()) return;
  const auto batch = batchOfMissing();
  paint(*batch);
  takeIn(*batch);
}

void RasterCache::startMaking() {
  if (missing_.empty() || inTheMaking_) return;
  inTheMaking_ = batchOfMissing();
  Batch& batch = *inTheMaking_;
  batch.painter = std::jthread([&batch] {
    try {
      paint(batch);
    } catch (...) {
      batch.failure = std::current_exception();
    }
    batch.done = true;
  });
}

bool RasterCache::making() {
  if (!inTheMaking_) return false;
  if (!inTheMaking_->done) return true;
  const auto batch = std::move(inTheMaking_);
  batch->painter.join();
  if (batch->failure) std::rethrow_exception(batch->failure);
  takeIn(*batch);
  return false;
}

void RasterCache::takeIn(Batch& batch) {
  for (std::size_t i = 0; i < batch.made.size(); ++i) {
    // A raster that was needed at once meanwhile is cached already.
    if (rasters_.find(batch.missing[i].key)) continue;
    const std::size_t weight = batch.made[i].picture.pixels.size();
    rasters_.put(batch.missing[i].key, std::move(batch.made[i]), weight);
  }
}

const Raster* RasterCache::lookUp(std::uint64_t key) {
  if (!shared_) return rasters_.find(key);
  const std::scoped_lock lock(sharing_);
  used_.push_back(key);
  if (const Raster* cached = rasters_.peek(key)) return cached;
  const auto added = std::ranges::find(added_, key, &std::pair<std::uint64_t, Raster>::first);
  return added == added_.end() ? nullptr : &added->second;
}

const Raster& RasterCache::keep(std::uint64_t key, Raster raster) {
  if (!shared_) {
    const std::size_t weight = raster.picture.pixels.size();
    return rasters_.put(key, std::move(raster), weight);
  }
  const std::scoped_lock lock(sharing_);
  return added_.emplace_back(key, std::move(raster)).second;
}

const Raster* RasterCache::find(const Drawing& drawing, Point pixelsPerUnit, const ColourTransform& colour) {
  return lookUp(keyOf(drawing, pixelsPerUnit, colour));
}

const Raster& RasterCache::get(const Drawing& drawing, Point pixelsPerUnit, const ColourTransform& colour) {
  const auto key = keyOf(drawing, pixelsPerUnit, colour);
  if (const Raster* known = lookUp(key)) return *known;
  Raster raster;
  if (!colour.isIdentity()) {
    raster = get(drawing, pixelsPerUnit, {});
  } else {
    // Rare: every raster a frame needs was asked for and made before. A drawing measures itself lazily, so two
    // painters never rasterise at once.
    std::unique_lock lock(sharing_, std::defer_lock);
    if (shared_) lock.lock();
    raster = drawing.rasterise(pixelsPerUnit);
  }
  applyColour(raster.picture, colour);
  raster.opaque = isOpaque(raster.picture);
  return keep(key, std::move(raster));
}

const Raster* RasterCache::findComposed(std::uint64_t look) { return lookUp(composedKey(look)); }

const Raster& RasterCache::keepComposed(std::uint64_t look, Raster composed) {
  return keep(composedKey(look), std::move(composed));
}

bool RasterCache::seenAgain(std::uint64_t look) {
  std::unique_lock lock(sharing_, std::defer_lock);
  if (shared_) lock.lock();
  seenNow_.insert(look);
  return seenBefore_.contains(look);
}

void RasterCache::nextFrame() { seenBefore_ = std::exchange(seenNow_, {}); }

RasterCache::Shared::Shared(RasterCache& cache) : cache_(cache) { cache_.shared_ = true; }

RasterCache::Shared::~Shared() {
  cache_.shared_ = false;
  for (const std::uint64_t key : std::exchange(cache_.used_, {})) cache_.rasters_.find(key);
  // Two painters may have made the same raster; the first is kept.
  for (auto& [key, raster] : std::exchange(cache_.added_, {})) {
    if (!cache_.rasters_.find(key)) cache_.keep(key, std::move(raster));
  }
}

}  // namespace ladle
