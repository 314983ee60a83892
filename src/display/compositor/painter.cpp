#include "display/compositor/painter.h"

#include <algorithm>
#include <span>

#include "display/art.h"
#include "display/compositor/canvas.h"
#include "display/compositor/filters.h"
#include "display/compositor/hash.h"
#include "display/compositor/raster_cache.h"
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

class Painter {
 public:
  /// `corner` is the screen pixel that the picture's first pixel stands for.
  Painter(Picture& picture, Point corner, const Rect& area, Point pixelsPerUnit, RasterCache& rasters)
      : surface_(surfaceOn(picture)),
        context_(cairo_create(surface_.get())),
        corner_(corner),
        bounds_{corner.x, corner.y, 1.0 * picture.width, 1.0 * picture.height},
        area_(area),
        pixelsPerUnit_(pixelsPerUnit),
        rasters_(rasters) {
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

 private:
  Canvas canvasFor(const Item& item) {
    const Matrix& m = item.matrix;
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx - corner_.x, m.ty - corner_.y};
    cairo_set_matrix(context_.get(), &matrix);
    return {context_.get(), item.alpha, item.colour, pixelsPerUnit_, rasters_};
  }

  Picture paintedApart(std::span<const Item> items, const Rect& box) {
    Picture picture(static_cast<int>(box.width), static_cast<int>(box.height));
    Painter(picture, {box.x, box.y}, box, pixelsPerUnit_, rasters_).paint(items);
    return picture;
  }

  void paintFiltered(const Item& item) {
    const Rect box = item.box.intersection(area_.grown(kFilterMargin));
    Picture picture = paintedApart(item.content, box);
    for (const Filter& filter : *item.filters) applyFilter(picture, filter, pixelsPerUnit_);
    canvasFor({.matrix = Matrix::moving(box.x, box.y)}).paintPicture(picture);
  }

  void paintMasked(const Item& item) {
    if (const auto* zone = item.mask.size() == 1 ? dynamic_cast<const Zone*>(item.mask.front().leaf) : nullptr) {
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

  /// What a masked group holds, painted over `box`. Its lowest leaves that look as they did in the frame before are
  /// composed once, kept and copied: while a layer drops into a dish, those beneath it stand still.
  Picture contentApart(const Item& item, const Rect& box) {
    const std::span<const Item> content = item.content;
    std::size_t still = 0;
    Rect stillBox;
    std::uint64_t stillLook = 0;
    Hash look{kBeneathMark};
    Rect united;
    for (std::size_t i = 0; i < content.size(); ++i) {
      united = united.united(content[i].box);
      const Rect extent = united.intersection(item.box).intersection(bounds_);
      look << content[i].look;
      const std::uint64_t placed = (Hash{look} << extent.x << extent.y << extent.width << extent.height).value;
      if (i + 1 >= kFewestKeptBeneath && !extent.empty() && rasters_.seenAgain(placed)) {
        still = i + 1;
        stillBox = extent;
        stillLook = placed;
      }
    }
    // Composing all that stands still costs a frame of its own when only a corner of it is being painted.
    if (still == 0 || stillBox.width * stillBox.height > kMostKeptPerPainted * box.width * box.height) {
      return paintedApart(content, box);
    }

    const Raster* beneath = rasters_.findComposed(stillLook);
    if (!beneath) {
      beneath = &rasters_.keepComposed(
          stillLook, {.picture = paintedApart(content.first(still), stillBox), .origin = {stillBox.x, stillBox.y}});
    }
    Picture picture(static_cast<int>(box.width), static_cast<int>(box.height));
    Painter painter(picture, {box.x, box.y}, box, pixelsPerUnit_, rasters_);
    painter.canvasFor({.matrix = Matrix::moving(beneath->origin.x, beneath->origin.y)}).paintPicture(beneath->picture);
    painter.paint(content.subspan(still));
    return picture;
  }

  Surface surface_;
  Context context_;
  Point corner_;
  Rect bounds_;  ///< all that the picture holds, in screen pixels
  Rect area_;
  Point pixelsPerUnit_;
  RasterCache& rasters_;
};

}  // namespace

void paintArea(Picture& picture, const Rect& area, std::uint32_t background, const DisplayList& list,
               RasterCache& rasters) {
  // A backdrop that hides the whole area leaves nothing of the background to be seen.
  const auto& items = list.items();
  const auto first = std::ranges::find_if(items, [&](const Item& item) { return item.box.overlaps(area); });
  const auto* art = first == items.end() || first->alpha < 1 ? nullptr : dynamic_cast<const Art*>(first->leaf);
  if (art && art->coversOpaquely(area, first->matrix, list.pixelsPerUnit(), first->colour, rasters)) {
    return Painter(picture, {}, area, list.pixelsPerUnit(), rasters).paint(items);
  }
  for (auto y = static_cast<std::size_t>(area.y); y < area.bottom(); ++y) {
    std::fill_n(&picture.pixels[y * picture.width + static_cast<std::size_t>(area.x)], static_cast<int>(area.width),
                background);
  }
  Painter(picture, {}, area, list.pixelsPerUnit(), rasters).paint(list.items());
}

}  // namespace ladle
