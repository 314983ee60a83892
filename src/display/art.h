#pragma once

#include <memory>

#include "display/leaf.h"

namespace ladle {

class Drawing;

/// A drawing of the library on the display.
class Art : public Leaf {
 public:
  explicit Art(std::shared_ptr<const Drawing> drawing) : drawing_(std::move(drawing)) {}

  std::uint64_t look() const override;
  void paint(const Canvas& canvas) const override;

 protected:
  Rect extent() const override;
  bool covers(Point local) const override;

 private:
  std::shared_ptr<const Drawing> drawing_;
};

}  // namespace ladle
