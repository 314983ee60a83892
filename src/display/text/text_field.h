#pragma once

#include "display/leaf.h"
#include "display/text/text_style.h"

namespace ladle {

class TextField : public Leaf {
 public:
  explicit TextField(TextStyle style) : style_(std::move(style)) {}

  const std::string& text() const { return style_.text; }
  void setText(std::string_view text) { style_.text = text; }
  void paint(const Canvas&) const override {}

 protected:
  Rect extent() const override { return style_.box; }

 private:
  TextStyle style_;
};

}  // namespace ladle
