#include "display/compositor/compositor.h"

#include <algorithm>
#include <utility>

#include "display/compositor/painter.h"

namespace ladle {
namespace {

constexpr std::uint32_t kStageColour = 0xfffff3d9;
/// Beyond this many areas left from frames that waited, the whole screen is painted in one.
constexpr std::size_t kMostUnpaintedAreas = 24;

Rect wholeOf(const Picture& picture) { return {0, 0, 1.0 * picture.width, 1.0 * picture.height}; }

/// Asks for the rasters of every leaf that may touch the areas, inside masks and filters too.
void askForRasters(const std::vector<DisplayList::Item>& items, const std::vector<Rect>& areas, Point pixelsPerUnit,
                   RasterCache& rasters) {
  for (const auto& item : items) {
    if (std::ranges::none_of(areas, [&](const Rect& area) { return item.box.overlaps(area); })) continue;
    if (item.leaf) item.leaf->askForRasters(item.matrix, pixelsPerUnit, item.colour, rasters);
    askForRasters(item.content, {item.box}, pixelsPerUnit, rasters);
    askForRasters(item.mask, {item.box}, pixelsPerUnit, rasters);
  }
}

}  // namespace

std::vector<PixelRect> Compositor::update(Picture& screen, std::initializer_list<const Node*> roots) {
  const Rect whole = wholeOf(screen);
  if (whole.empty()) return {};
  Drawing::measureWaiting();
  DisplayList list(Matrix::scaling(whole.width / kStageWidth, whole.height / kStageHeight));
  for (const Node* root : roots) list.add(*root);

  auto areas = damage_.since(list, whole);
  if (std::exchange(lastScreen_, whole) != whole) {
    rasters_.fitTo(screen);
    paintAll_ = true;
  }
  if (std::exchange(paintAll_, false)) areas = {whole};
  // While the rasters of a new screen are being made, the last frame stays on the screen, and the one after paints
  // all that changed meanwhile.
  for (const Rect& area : std::exchange(unpainted_, {})) Damage::join(areas, area);
  if (areas.size() > kMostUnpaintedAreas) areas = {whole};
  const auto wait = [&] {
    unpainted_ = std::move(areas);
    return std::vector<PixelRect>{};
  };
  if (inBackground_ && rasters_.making()) return wait();
  askForRasters(list.items(), areas, list.pixelsPerUnit(), rasters_);
  if (rasters_.hasMissing()) {
    if (inBackground_) {
      rasters_.startMaking();
      return wait();
    }
    rasters_.makeMissing();
  }
  rasters_.nextFrame();
  std::vector<PixelRect> changed;
  for (const Rect& area : areas) {
    paintArea(screen, area, kStageColour, list, rasters_);
    changed.push_back({static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                       static_cast<int>(area.height)});
  }
  return changed;
}

Picture Compositor::snapshot(const Node& node, const Rect& area, double pixelsPerUnit, std::uint32_t background) {
  Picture picture(static_cast<int>(std::ceil(area.width * pixelsPerUnit)),
                  static_cast<int>(std::ceil(area.height * pixelsPerUnit)));
  if (picture.empty()) return picture;
  Drawing::measureWaiting();
  DisplayList list(Matrix::scaling(pixelsPerUnit, pixelsPerUnit) * Matrix::moving(-area.x, -area.y));
  list.addContent(node);
  askForRasters(list.items(), {wholeOf(picture)}, list.pixelsPerUnit(), rasters_);
  rasters_.makeMissing();
  paintArea(picture, wholeOf(picture), background, list, rasters_);
  return picture;
}

}  // namespace ladle
