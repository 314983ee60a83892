#include "display/compositor/painter.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "display/art.h"
#include "display/compositor/canvas.h"
#include "display/compositor/filters.h"
#include "display/compositor/hash.h"
#include "display/compositor/raster_cache.h"
#include "display/side_by_side.h"
#include "display/zone.h"

namespace ladle {
namespace {

using Item = DisplayList::Item;

/// How far beyond the area being painted a filter's source is still looked at, in pixels.
constexpr double kFilterMargin = 256;
/// The fewest leaves at the bottom of a masked group that are worth composing and keeping while those above change.
constexpr std::size_t kFewestKeptBeneath = 2;
/// The most pixels of a group's still part that are composed to be kept, for each pixel being painted now.
constexpr double kMostKeptPerPainted = 4;
constexpr std::uint64_t kBeneathMark = 0xbe;  ///< sets the look of a group's lower part apart from the group's own
/// Painting that touches at least this many pixels, counting every layer, is shared out in bands side by side, a
/// thread to each: a large screen that changes all over, or a dish of many layers composed anew, would take longer
/// than a frame on one core. Below it, starting the threads would cost more than it saves.
constexpr double kBandsFrom = 1'000'000;

/// The pixels that painting an area touches, layer over layer: what each leaf and each mask cover of it.
double paintingWork(std::span<const Item> items, const Rect& area) {
  double pixels = 0;
  for (const Item& item : items) {
    const Rect covered = item.box.intersection(area);
    if (covered.empty()) continue;
    if (item.leaf) pixels += covered.width * covered.height;
    pixels += paintingWork(item.content, covered) + paintingWork(item.mask, covered);
  }
  return pixels;
}

/// Runs `paintBand(band, inBand)` over an area cut into bands of whole rows, side by side when the work is large, else
/// at once over the whole area; `inBand` tells the painting that it is a band, which is not shared out again. While
/// bands are painted, the cache holds still.
template <class PaintBand>
void inBands(const Rect& area, double work, RasterCache& rasters, bool withinBand, const PaintBand& paintBand) {
  const std::size_t bands =
      withinBand || work + area.width * area.height < kBandsFrom ? 1 : std::min(kMostSideBySide, coresToHelp());
  if (bands == 1) return paintBand(area, withinBand);
  // Whole rows each, so that no band's edge is smoothed against the next.
  const auto edge = [&](std::size_t band) {
    return band == bands ? area.bottom() : std::round(area.y + area.height * static_cast<double>(band) / bands);
  };
  const RasterCache::Shared shared(rasters);
  sideBySide(bands, [&](std::size_t band) {
    paintBand(Rect{area.x, edge(band), area.width, edge(band + 1) - edge(band)}, true);
  });
}

/// The lowest leaves of a masked group that look as they did in the frame before, and where they lie.
struct StillPart {
  std::size_t count = 0;
  Rect box;
  std::uint64_t look = 0;
};

class Painter {
 public:
  /// `corner` is the screen pixel that the picture's first pixel stands for. It paints `area`, a band of `whole`, and
  /// decides what to compose and keep by the whole, so that all bands decide alike. `inBand`: it runs beside others.
  Painter(Picture& picture, Point corner, const Rect& area, const Rect& whole, Point pixelsPerUnit,
          RasterCache& rasters, bool inBand)
      : surface_(surfaceOn(picture)),
        context_(cairo_create(surface_.get())),
        corner_(corner),
        bounds_{corner.x, corner.y, 1.0 * picture.width, 1.0 * picture.height},
        area_(area),
        whole_(whole),
        pixelsPerUnit_(pixelsPerUnit),
        rasters_(rasters),
        inBand_(inBand) {
    cairo_rectangle(context_.get(), area.x - corner.x, area.y - corner.y, area.width, area.height);
    cairo_clip(context_.get());
  }

  void paint(std::span<const Item> items) {
    for (const Item& item : items) {
      if (!item.box.overlaps(area_)) continue;
      cairo_save(context_.get());
      if (item.leaf) {
        item.leaf->paint(canvasFor(item));
      } else if (item.filters) {
        paintFiltered(item);
      } else {
        paintMasked(item);
      }
      cairo_restore(context_.get());
    }
  }

  /// Composes, before the bands are painted, the still parts of the masked groups that are missing: each band would
  /// otherwise compose the same.
  void composeStillParts(std::span<const Item> items) {
    for (const Item& item : items) {
      if (item.leaf || item.filters || !item.box.overlaps(whole_) || zoneOnly(item)) continue;
      const StillPart still = worthKeeping(item);
      if (still.count > 0 && !rasters_.findComposed(still.look)) compose(item, still);
    }
  }

 private:
  static const Zone* zoneOnly(const Item& item) {
    return item.mask.size() == 1 ? dynamic_cast<const Zone*>(item.mask.front().leaf) : nullptr;
  }

  Canvas canvasFor(const Item& item) {
    const Matrix& m = item.matrix;
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx - corner_.x, m.ty - corner_.y};
    cairo_set_matrix(context_.get(), &matrix);
    return {context_.get(), item.alpha, item.colour, pixelsPerUnit_, rasters_};
  }

  Picture paintedApart(std::span<const Item> items, const Rect& box) {
    Picture picture(static_cast<int>(box.width), static_cast<int>(box.height));
    inBands(box, paintingWork(items, box), rasters_, inBand_, [&](const Rect& band, bool inBand) {
      Painter(picture, {box.x, box.y}, band, box, pixelsPerUnit_, rasters_, inBand).paint(items);
    });
    return picture;
  }

  void paintFiltered(const Item& item) {
    const Rect box = item.box.intersection(area_.grown(kFilterMargin));
    Picture picture = paintedApart(item.content, box);
    for (const Filter& filter : *item.filters) applyFilter(picture, filter, pixelsPerUnit_);
    canvasFor({.matrix = Matrix::moving(box.x, box.y)}).paintPicture(picture);
  }

  void paintMasked(const Item& item) {
    if (const Zone* zone = zoneOnly(item)) {
      zone->trace(canvasFor(item.mask.front()));
      cairo_clip(context_.get());
      return paint(item.content);
    }
    // Composing a masked group paints what it holds and its mask apart, over the area being painted only.
    const Rect box = item.box.intersection(area_);
    const Picture content = contentApart(item, box);
    const Picture shape = paintedApart(item.mask, box);
    cairo_t* cr = canvasFor({.matrix = Matrix::moving(box.x, box.y)}).cr;
    cairo_set_source_surface(cr, surfaceOn(content).get(), 0, 0);
    cairo_mask_surface(cr, surfaceOn(shape).get(), 0, 0);
    cairo_set_source_rgb(cr, 0, 0, 0);
  }

  /// The still part of a masked group, if it is worth composing and keeping for the area being painted.
  StillPart worthKeeping(const Item& item) {
    const std::span<const Item> content = item.content;
    StillPart still;
    Hash look{kBeneathMark};
    Rect united;
    for (std::size_t i = 0; i < content.size(); ++i) {
      united = united.united(content[i].box);
      const Rect extent = united.intersection(item.box).intersection(bounds_);
      look << content[i].look;
      const std::uint64_t placed = (Hash{look} << extent.x << extent.y << extent.width << extent.height).value;
      if (i + 1 >= kFewestKeptBeneath && !extent.empty() && rasters_.seenAgain(placed)) {
        still = {.count = i + 1, .box = extent, .look = placed};
      }
    }
    // Composing all that stands still costs a frame of its own when only a corner of it is being painted.
    const Rect painted = item.box.intersection(whole_);
    if (still.box.width * still.box.height > kMostKeptPerPainted * painted.width * painted.height) return {};
    return still;
  }

  const Raster& compose(const Item& item, const StillPart& still) {
    return rasters_.keepComposed(
        still.look, {.picture = paintedApart(std::span<const Item>(item.content).first(still.count), still.box),
                     .origin = {still.box.x, still.box.y}});
  }

  /// What a masked group holds, painted over `box`. Its lowest leaves that look as they did in the frame before are
  /// composed once, kept and copied: while a layer drops into a dish, those beneath it stand still.
  Picture contentApart(const Item& item, const Rect& box) {
    const StillPart still = worthKeeping(item);
    if (still.count == 0) return paintedApart(item.content, box);
    const Raster* beneath = rasters_.findComposed(still.look);
    if (!beneath) beneath = &compose(item, still);
    Picture picture(static_cast<int>(box.width), static_cast<int>(box.height));
    Painter painter(picture, {box.x, box.y}, box, box, pixelsPerUnit_, rasters_, inBand_);
    painter.canvasFor({.matrix = Matrix::moving(beneath->origin.x, beneath->origin.y)}).paintPicture(beneath->picture);
    painter.paint(std::span<const Item>(item.content).subspan(still.count));
    return picture;
  }

  Surface surface_;
  Context context_;
  Point corner_;
  Rect bounds_;  ///< all that the picture holds, in screen pixels
  Rect area_;
  Rect whole_;
  Point pixelsPerUnit_;
  RasterCache& rasters_;
  bool inBand_;
};

}  // namespace

void paintArea(Picture& picture, const Rect& area, std::uint32_t background, const DisplayList& list,
               RasterCache& rasters) {
  const auto& items = list.items();
  const Point pixelsPerUnit = list.pixelsPerUnit();
  Painter(picture, {}, area, area, pixelsPerUnit, rasters, false).composeStillParts(items);
  // A backdrop that hides the whole area leaves nothing of the background to be seen.
  const auto first = std::ranges::find_if(items, [&](const Item& item) { return item.box.overlaps(area); });
  const auto* art = first == items.end() || first->alpha < 1 ? nullptr : dynamic_cast<const Art*>(first->leaf);
  const bool hidden = art && art->coversOpaquely(area, first->matrix, pixelsPerUnit, first->colour, rasters);
  inBands(area, paintingWork(items, area), rasters, false, [&](const Rect& band, bool inBand) {
    if (!hidden) {
      for (auto y = static_cast<std::size_t>(band.y); y < band.bottom(); ++y) {
        std::fill_n(&picture.pixels[y * picture.width + static_cast<std::size_t>(band.x)], static_cast<int>(band.width),
                    background);
      }
    }
    Painter(picture, {}, band, area, pixelsPerUnit, rasters, inBand).paint(items);
  });
}

}  // namespace ladle
