/*
 * Shows a popup's text field, styled by script properties, with one optional link in it. look_
 * holds the wished style of the whole text and applyLook() copies it to the field; setText() looks
 * for a link, and layLink() strips its tag, formats its words and, when it has commands, lays an
 * invisible button over them. The order matters: applyLook() clears all formats, so the link's
 * format is set after it, and the button is placed last because its box comes from the laid-out
 * characters.
 */
#include "privacy/widgets/qel_text.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "display/text/text_field.h"
#include "privacy/script_text.h"
#include "privacy/widgets/qel_button.h"

namespace ladle {
namespace {

constexpr double kShownSizeWhileUnset = 24;  // what a size that was never given shows as
constexpr Rect kFirstBox{0, 0, 100, 100};
constexpr std::size_t kColourDigits = 8;  // "0xRRGGBB"
// Sizes from a script are held within these, so that laying the text out cannot overflow.
constexpr double kLargestSize = 500;
constexpr double kLargestBox = 20'000;

TextStyle firstStyle() {
  TextStyle style;
  style.box = kFirstBox;
  style.size = kShownSizeWhileUnset;
  style.colour = 0;
  style.align = TextAlign::Left;
  return style;
}

/// A colour as a number, wrapped as a 32-bit unsigned value would be; what is no number is black.
Colour colourOf(const ConsentValue& value) {
  // Wrapping comes before the cast, since casting a double outside the 32-bit range is undefined.
  // fmod keeps the sign, hence the added turn: -1 becomes 4294967295, whose low 24 bits are
  // 0xffffff.
  constexpr double kWrap = 4294967296.0;
  const double number = numberOf(value).value_or(0);
  if (!std::isfinite(number)) return 0;
  double wrapped = std::fmod(std::trunc(number), kWrap);
  if (wrapped < 0) wrapped += kWrap;
  return static_cast<Colour>(static_cast<std::uint32_t>(wrapped) & 0xffffff);
}

/// The text after the first `key` in `text`, or nothing.
std::optional<std::string_view> after(std::string_view text, std::string_view key) {
  const std::size_t at = text.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  return text.substr(at + key.size());
}

}  // namespace

QelText::QelText() {
  field_ = make<TextField>(firstStyle());
  field_->setName("tf");
  field_->setTakesPointer(true);
}

// Defined here, where QelButton and TextField are complete types; the header only declares them.
QelText::~QelText() = default;

// An unset size is drawn at 24 and an unset colour as black, while look_ keeps them unset for
// read(). The box is not part of the look and stays as it is.
void QelText::applyLook() {
  TextField& field = *field_;
  field.clearFormats();
  field.set(&TextStyle::size, look_.size.value_or(kShownSizeWhileUnset));
  field.set(&TextStyle::colour, look_.colour.value_or(0));
  field.set(&TextStyle::font, look_.font);
  field.set(&TextStyle::align, look_.align);
}

void QelText::setSize(double size) {
  look_.size = std::isfinite(size) ? std::clamp(size, 0.0, kLargestSize) : 0;
  applyLook();
}

void QelText::setColour(Colour colour) {
  look_.colour = colour;
  applyLook();
}

void QelText::setAlign(TextAlign align) {
  look_.align = align;
  applyLook();
}

void QelText::setText(const std::string& given) {
  // Each search starts where the last one ended, and a miss is handed on as npos to the final
  // test. So an opening tag without its closing tag is shown as plain text, just as it was given.
  const std::size_t tagStart = given.find("<a");
  const std::size_t tagEnd = tagStart == std::string::npos ? tagStart : given.find('>', tagStart);
  const std::size_t close = tagEnd == std::string::npos ? tagEnd : given.find("</a>", tagEnd);
  if (close == std::string::npos) {
    field_->setText(given);
    applyLook();
    return;
  }
  layLink(given, tagStart, tagEnd, close);
}

void QelText::layLink(std::string_view given, std::size_t tagStart, std::size_t tagEnd, std::size_t close) {
  // With "See " before the tag and "terms" inside it, the link's words take positions 4 to 9 of
  // the stripped text, end excluded. The 4 added to close is the length of the closing tag.
  const std::string_view before = given.substr(0, tagStart);
  const std::string_view words = given.substr(tagEnd + 1, close - tagEnd - 1);
  const std::string_view rest = given.substr(close + 4);
  field_->setText(std::string(before) + std::string(words) + std::string(rest));
  applyLook();

  TextFormat link;
  const auto colour = after(given, "color=");
  // A colour with fewer than eight characters left after its key is passed over for the text's own
  // colour, or black.
  link.colour = colour && colour->size() >= kColourDigits ? colourOf(std::string(colour->substr(0, kColourDigits)))
                                                          : look_.colour.value_or(0);
  const auto underline = after(given, "underline=");
  link.underline = underline && underline->starts_with('1');
  const auto size = after(given, "textSize=");
  // Takes the leading digits and dots and drops the fraction, so 18.5 gives 18. No digits means
  // the text's own size; a size that is zero or unset becomes 24, and one above 500 is held at
  // 500.
  const std::size_t digits = size ? size->find_first_not_of("0123456789.") : 0;
  const std::string_view sizeText = size ? size->substr(0, digits) : std::string_view{};
  const double linkSize = sizeText.empty() ? look_.size.value_or(0) : std::trunc(parseNumber(sizeText));
  link.size = std::isfinite(linkSize) && linkSize > 0 ? std::min(linkSize, kLargestSize) : kShownSizeWhileUnset;
  const std::size_t first = before.size();
  const std::size_t end = first + words.size();
  field_->setFormat(link, first, end);

  const auto press = after(given, "onPress=[");
  if (!press) return;
  const std::string commands(press->substr(0, press->find(']')));
  // The area runs from the first linked character to the one after the link, which therefore must
  // exist. A start at x 40 and a next at x 90 give a width of 50. When this throws, the text and
  // the link's format are already in place.
  const auto start = field_->charBox(first);
  const auto next = field_->charBox(end);
  if (!start || !next) throw ScriptFailed("a link that ends its text has no press area");
  // Made for the first link with commands and used again for later ones, which rewrite its
  // commands, place and size.
  if (!pressArea_) {
    pressArea_ = make<QelButton>();
    pressArea_->setName("btn");
    pressArea_->setLabel("", 2, 2);
    pressArea_->setBackground("BmpBgDark");
  }
  QelButton& area = *pressArea_;
  area.write("onPress", commands);
  area.setPosition({field_->x() + start->x, field_->y() + start->y});
  area.setBoxSize(next->x - start->x, next->height);
  area.setAlpha(0);
}

bool QelText::write(std::string_view name, const ConsentValue& value) {
  if (name == "text") {
    setText(textOf(value));
  } else if (name == "textSize") {
    setSize(numberOf(value).value_or(0));
  } else if (name == "font") {
    look_.font = textOf(value);
    applyLook();
  } else if (name == "align") {
    const std::string align = textOf(value);
    setAlign(align == "center" ? TextAlign::Centre : align == "right" ? TextAlign::Right : TextAlign::Left);
  } else if (name == "color") {
    setColour(colourOf(value));
  } else if (name == "textColor") {
    // Goes to the field alone and not into look_, so the next applyLook() puts the look's colour
    // back.
    field_->set(&TextStyle::colour, colourOf(value));
  } else if (name == "width" || name == "height") {
    const double number = numberOf(value).value_or(0);
    Rect box = field_->style().box;
    (name == "width" ? box.width : box.height) = std::isfinite(number) ? std::clamp(number, 0.0, kLargestBox) : 0;
    field_->set(&TextStyle::box, box);
  } else {
    return QelEf::write(name, value);
  }
  return true;
}

std::optional<ConsentValue> QelText::read(std::string_view name) {
  // An unset size reads as 0, though it is drawn at 24.
  if (name == "textSize") return look_.size.value_or(0);
  // The format's colour reads back as text, as a script would write the number out.
  if (name == "color") return ConsentValue(look_.colour ? std::to_string(*look_.colour) : std::string("null"));
  if (name == "textColor") return static_cast<double>(field_->style().colour);
  if (name == "text") return field_->text();
  if (name == "width") return field_->style().box.width;
  if (name == "height") return field_->style().box.height;
  return QelEf::read(name);
}

ScriptObject* QelText::part(std::string_view name) { return name == "btn" ? pressArea_.get() : nullptr; }

Node* QelText::partNode(std::string_view name) { return name == "tf" ? field_.get() : nullptr; }

void QelText::dispose() {
  QelEf::dispose();
  if (pressArea_) pressArea_->dispose();
}

}  // namespace ladle
