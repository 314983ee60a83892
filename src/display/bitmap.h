#pragma once

#include <memory>

#include "display/leaf.h"
#include "platform/picture.h"

namespace ladle {

/// A picture on the display, one unit a pixel, with its top left corner on the origin.
class Bitmap : public Leaf {
 public:
  explicit Bitmap(std::shared_ptr<const Picture> picture = nullptr) : picture_(std::move(picture)) {}

  const std::shared_ptr<const Picture>& picture() const { return picture_; }
  void setPicture(std::shared_ptr<const Picture> picture);

  void paint(const Canvas& canvas) const override;

 protected:
  Rect extent() const override;

 private:
  std::shared_ptr<const Picture> picture_;
};

}  // namespace ladle
