/*
 * Paints a shared picture straight from its own pixels, or, when an inherited colour transform
 * applies, from a coloured copy, so that the shared pixels stay unchanged.
 */
#include "display/bitmap.h"

#include "display/compositor/canvas.h"

namespace ladle {

void Bitmap::setPicture(std::shared_ptr<const Picture> picture) {
  picture_ = std::move(picture);
  changed();
}

Rect Bitmap::extent() const { return picture_ ? Rect{0, 0, 1.0 * picture_->width, 1.0 * picture_->height} : Rect{}; }

void Bitmap::paint(const Canvas& canvas) const {
  if (canvas.colour.isIdentity()) return canvas.paintPicture(*picture_);
  Picture coloured = *picture_;
  applyColour(coloured, canvas.colour);
  canvas.paintPicture(coloured);
}

}  // namespace ladle
