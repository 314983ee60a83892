#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/leaf.h"
#include "display/text/text_style.h"

namespace ladle {

class TextLayout;

/// A box that shows text in any script. Lines for which the box is too low are not drawn. A long text is scrolled by
/// giving its field the height it needs and moving that under a mask: only the lines in sight cost any time.
class TextField : public Leaf {
 public:
  explicit TextField(TextStyle style);
  ~TextField() override;

  const std::string& text() const { return style_.text; }
  /// Drops the formats on ranges. Bytes that are no UTF-8 become replacement characters.
  void setText(std::string_view text);
  /// Shows what `readHtml` makes of a page. Links are bold, in the given colour, and lead nowhere.
  void setHtml(std::string_view html, std::optional<Colour> linkColour = std::nullopt);

  const TextStyle& style() const { return style_; }
  /// Changes one property of the whole field: `field.set(&TextStyle::size, 24)`.
  template <class T>
  void set(T TextStyle::*property, std::type_identity_t<T> value) {
    if (style_.*property == value) return;
    style_.*property = std::move(value);
    restyled();
  }
  /// Lays a format over a stretch of the text, and over earlier formats there.
  void setFormat(const TextFormat& format, std::size_t begin, std::size_t end);
  void clearFormats();
  /// Makes the box as high as its text, and `extra` more.
  void growToText(double extra = 0);

  // Measures, in the field's own coordinates.

  /// Of the widest line.
  double textWidth() const;
  double textHeight() const;
  int lineCount() const;
  /// The box of the character at a byte offset, as high as its line. Nothing beyond the text's end.
  std::optional<Rect> charBox(std::size_t offset) const;

  /// What the letters and their outline cover.
  Rect inkExtent() const override;
  void paint(const Canvas& canvas) const override;

 protected:
  Rect extent() const override { return style_.box; }

 private:
  void restyled();
  const TextLayout& layout() const;

  TextStyle style_;
  std::vector<FormatRange> formats_;
  mutable std::unique_ptr<TextLayout> layout_;  ///< made when first needed
};

}  // namespace ladle
