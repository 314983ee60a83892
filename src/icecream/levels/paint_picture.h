#pragma once

#include <memory>

#include "display/bitmap.h"
#include "display/node.h"
#include "platform/picture.h"

namespace ladle::icecream {

/// A picture that a level paints into while it plays, shown in a holder of its clip, one unit a pixel from the
/// holder's origin: the butter that the brush leaves where it goes.
class PaintPicture {
 public:
  /// Clear at first.
  PaintPicture(Node& holder, int width, int height);

  /// Lays an area of a stamp over the picture with its top left corner at (x, y), blending by the stamp's
  /// transparency. What falls outside the picture is dropped.
  void stamp(const Picture& brush, PixelRect area, int x, int y);
  const Picture& picture() const { return *picture_; }
  /// Takes the picture off the display and lets its pixels go.
  void free();

 private:
  std::shared_ptr<Picture> picture_;
  Ref<Bitmap> shown_;
};

/// A symbol drawn into a clear picture from its origin, `margin` units wider and higher than the symbol.
Picture pictureOf(std::string_view symbol, int margin);

}  // namespace ladle::icecream
