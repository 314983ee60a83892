#include "bonus/kit/card_picture.h"

#include <cmath>

namespace ladle {
namespace {

/// The scale at which a box of `size` centred in an oval of `space` touches it with its corners.
double scaleInto(const Rect& size, const Rect& space) {
  const double across = size.width / space.width;
  const double up = size.height / space.height;
  return 1 / std::hypot(across, up);
}

}  // namespace

CardPicture::CardPicture(const Seed& seed) : Clip(seed) {
  Clip* space = find("space");
  if (!space) return;
  const Rect oval = space->bounds();
  for (const auto& child : children()) {
    const Rect box = child->localBounds();
    if (child.get() == space || box.empty()) continue;
    const double scale = scaleInto(box, oval);
    child->setScale(scale);
    child->setPosition(oval.centre() - box.centre() * scale);
  }
}

}  // namespace ladle
