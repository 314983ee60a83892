#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include "display/colour.h"
#include "display/library/drawing.h"
#include "display/library/recently_used.h"

namespace ladle {

/// Drawings as pixels, made on demand. Those not used for longest make room.
///
/// A new screen needs dozens of drawings at once, and rasterising them one after the other would stall its first
/// frame. So before a frame is painted its drawings are asked for (`ask`), and the missing ones are rasterised side
/// by side on several cores: at once (`makeMissing`), or behind the game's back while it goes on (`startMaking`),
/// so that the screen shows the last frame a little longer instead of stalling.
class RasterCache {
 public:
  /// Bytes from which the allocator gives a picture a mapping of its own (the runtime sets it), so that its memory goes
  /// back to the system when it goes, whichever thread made it.
  static constexpr std::size_t kOwnMappingFrom = 1024 * 1024;

  RasterCache();
  ~RasterCache();

  /// Notes a drawing that the next painting needs, if it is not cached yet.
  void ask(const std::shared_ptr<const Drawing>& drawing, Point pixelsPerUnit, const ColourTransform& colour);
  bool hasMissing() const { return !missing_.empty(); }
  /// Rasterises what was asked for and is missing, and returns when all is cached.
  void makeMissing();
  /// Rasterises what was asked for and is missing on other threads, and returns at once.
  void startMaking();
  /// Whether rasters are still being made on other threads. Those that are done are taken in.
  bool making();

  /// The reference holds until the next call. What was not asked for is rasterised now.
  const Raster& get(const Drawing& drawing, Point pixelsPerUnit, const ColourTransform& colour);
  /// The raster if it is cached, without making it.
  const Raster* find(const Drawing& drawing, Point pixelsPerUnit, const ColourTransform& colour);
  /// Sizes the cache for a screen.
  void fitTo(const Picture& screen);

  /// What the painter composed itself, such as the still part of a masked group, kept among the rasters by its look.
  const Raster* findComposed(std::uint64_t look);
  const Raster& keepComposed(std::uint64_t look, Raster composed);
  /// Whether a look was also told of in the frame before; it is noted for the next. Only a look that stays is worth
  /// keeping.
  bool seenAgain(std::uint64_t look);
  /// A frame begins to be painted.
  void nextFrame();

  /// While painters work side by side on parts of one screen, the cache forgets nothing and reorders nothing, so a
  /// raster one painter holds stays where it is: what they use or add is noted and taken in when the last is done.
  class Shared {
   public:
    explicit Shared(RasterCache& cache);
    ~Shared();
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

   private:
    RasterCache& cache_;
  };

 private:
  struct Missing {
    std::uint64_t key;
    std::shared_ptr<const Drawing> drawing;
    Point pixelsPerUnit;
    ColourTransform colour;
  };
  /// Rasters in the making, each in memory of the game thread, painted on others.
  struct Batch {
    std::vector<Missing> missing;
    std::vector<Raster> made;
    std::atomic<bool> done = false;
    std::exception_ptr failure;
    std::jthread painter;
  };

  /// Takes what is missing, largest first, with blank rasters to paint it into.
  std::unique_ptr<Batch> batchOfMissing();
  /// Paints a batch's rasters side by side; any thread may do it.
  static void paint(Batch& batch);
  void takeIn(Batch& batch);
  /// The cached raster of a key, or null; it becomes the newest (or is noted to, while shared).
  const Raster* lookUp(std::uint64_t key);
  const Raster& keep(std::uint64_t key, Raster raster);

  RecentlyUsed<std::uint64_t, Raster> rasters_;
  std::unordered_set<std::uint64_t> seenBefore_;
  std::unordered_set<std::uint64_t> seenNow_;
  std::vector<Missing> missing_;
  std::unique_ptr<Batch> inTheMaking_;

  // While shared: everything below and the sets of looks seen are the mutex's.
  std::mutex sharing_;
  bool shared_ = false;
  std::vector<std::uint64_t> used_;                     ///< to become the newest
  std::deque<std::pair<std::uint64_t, Raster>> added_;  ///< to be cached; a deque keeps each where it was put
};

}  // namespace ladle
