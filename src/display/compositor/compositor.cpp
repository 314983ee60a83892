#include "display/compositor/compositor.h"

#include <utility>

#include "display/compositor/painter.h"

namespace ladle {
namespace {

constexpr std::uint32_t kStageColour = 0xfffff3d9;

Rect wholeOf(const Picture& picture) { return {0, 0, 1.0 * picture.width, 1.0 * picture.height}; }

}  // namespace

template <class Paint>
void Compositor::paintWithRasters(const Paint& paint) {
  rasters_.collectMissing();
  paint();
  if (rasters_.makeMissing()) paint();
}

std::vector<PixelRect> Compositor::update(Picture& screen, std::initializer_list<const Node*> roots) {
  const Rect whole = wholeOf(screen);
  if (whole.empty()) return {};
  Drawing::measureWaiting();
  DisplayList list(Matrix::scaling(whole.width / kStageWidth, whole.height / kStageHeight));
  for (const Node* root : roots) list.add(*root);

  auto areas = damage_.since(list, whole);
  if (std::exchange(lastScreen_, whole) != whole) {
    rasters_.fitTo(screen);
    areas = {whole};
  }
  paintWithRasters([&] {
    for (const Rect& area : areas) paintArea(screen, area, kStageColour, list, rasters_);
  });
  std::vector<PixelRect> changed;
  for (const Rect& area : areas) {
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
  paintWithRasters([&] { paintArea(picture, wholeOf(picture), background, list, rasters_); });
  return picture;
}

}  // namespace ladle
