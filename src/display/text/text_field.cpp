#include "display/text/text_field.h"

#include <mutex>

#include "display/text/html.h"
#include "display/text/text_layout.h"
#include "display/text/unicode.h"

namespace ladle {

TextField::TextField(TextStyle style) : style_(std::move(style)) { restyled(); }

TextField::~TextField() = default;

void TextField::setText(std::string_view text) {
  clearFormats();
  set(&TextStyle::text, std::string(text));
}

void TextField::setHtml(std::string_view html, std::optional<Colour> linkColour) {
  RichText page = readHtml(html, {.size = style_.size, .linkColour = linkColour});
  style_.text = std::move(page.text);
  formats_ = std::move(page.formats);
  restyled();
}

void TextField::setFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
  end = std::min(end, text().size());
  if (begin >= end) return;
  formats_.push_back({begin, end, format});
  restyled();
}

void TextField::clearFormats() {
  if (formats_.empty()) return;
  formats_.clear();
  restyled();
}

void TextField::growToText(double extra) {
  Rect box = style_.box;
  box.height = textHeight() + 2 * TextLayout::kGutter + extra;
  set(&TextStyle::box, box);
}

double TextField::textWidth() const { return layout().width(); }
double TextField::textHeight() const { return layout().height(); }
int TextField::lineCount() const { return layout().lineCount(); }
std::optional<Rect> TextField::charBox(std::size_t offset) const { return layout().charBox(offset); }

// A field that is still empty loads no font.
Rect TextField::inkExtent() const { return text().empty() ? Rect{} : layout().ink(); }

void TextField::paint(const Canvas& canvas) const {
  if (text().empty()) return;
  // One font machinery serves the whole game, and is not to be used by two threads at once: painters that work
  // side by side on one screen take turns here.
  static std::mutex fonts;
  const std::scoped_lock turn(fonts);
  layout().paint(canvas);
}

void TextField::restyled() {
  style_.text = validUtf8(style_.text);
  layout_.reset();
  changed();
}

const TextLayout& TextField::layout() const {
  if (!layout_) layout_ = std::make_unique<TextLayout>(style_, formats_);
  return *layout_;
}

}  // namespace ladle
