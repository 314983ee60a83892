/*
 * Builds a display element from a template's JSON record. The type picks the maker, which copies
 * the common properties and adds what is particular to a picture or a text; the shared steps then
 * switch off pointer input, shift the element by its place in the frame and add filters. Each
 * field is checked by itself, so a faulty one falls back to a default without spoiling the others.
 */
#include "promo/interstitial/template_element.h"

#include <array>
#include <functional>
#include <string_view>

#include "display/bitmap.h"
#include "display/text/text_field.h"
#include "promo/interstitial/element_filters.h"
#include "promo/interstitial/frame_template.h"
#include "promo/interstitial/pic_loader.h"
#include "promo/interstitial/set_fields.h"

namespace ladle {
namespace {

// These limits refuse and do not clamp: a scale of 150 is passed over and the element keeps the
// one it had.
constexpr double kMostPlace = 20'000;
constexpr double kMostTurn = 3600;
constexpr double kMostScale = 100;
constexpr double kMostFontSize = 400;
constexpr double kMostBox = 4096;
constexpr std::size_t kMostText = 1024;
constexpr std::size_t kMostName = 128;
constexpr std::size_t kMostAddress = 2048;
/// A text box's size until the record gives one.
constexpr Rect kTextBox{0, 0, 100, 100};

/// One property that a record may set, on any element.
struct Property {
  std::string_view key;
  std::function<void(Node&, double)> set;
  double low;
  double high;
};

// Either scale is set together with the present value of the other, so a record may give just one
// of them.
const std::array kNodeProperties{
    Property{"x", [](Node& n, double v) { n.setX(v); }, -kMostPlace, kMostPlace},
    Property{"y", [](Node& n, double v) { n.setY(v); }, -kMostPlace, kMostPlace},
    Property{"alpha", [](Node& n, double v) { n.setAlpha(v); }, 0, 1},
    Property{"rotation", [](Node& n, double v) { n.setRotation(v); }, -kMostTurn, kMostTurn},
    Property{"scaleX", [](Node& n, double v) { n.setScale(v, n.scaleY()); }, -kMostScale, kMostScale},
    Property{"scaleY", [](Node& n, double v) { n.setScale(n.scaleX(), v); }, -kMostScale, kMostScale},
};

void copyProperties(const nlohmann::json& record, Node& element) {
  for (const Property& property : kNodeProperties) {
    if (const auto value = set_fields::number(record, property.key, property.low, property.high)) {
      property.set(element, *value);
    }
  }
  if (const auto visible = set_fields::flag(record, "visible")) element.setVisible(*visible);
  if (const auto name = set_fields::text(record, "name", kMostName)) element.setName(*name);
}

/// The size a picture is given: -1 keeps the picture's own.
double pictureSize(const nlohmann::json& record, const char* key) {
  // The range starts at -1 so that a record may write the -1 itself; 5000, above the limit, ends
  // as -1 too.
  return set_fields::number(record, key, -1, kMostBox).value_or(-1);
}

Owned<Node> makePicture(const nlohmann::json& record, PicLoader& pictures) {
  auto picture = create<Bitmap>();
  copyProperties(record, *picture);
  if (const auto address = set_fields::text(record, "bmd", kMostAddress)) {
    // Asked for after the properties are copied, because a picture already in memory is put in at
    // once and its size must win: with a width of 200 and a picture 400 wide, a scaleX of 2 ends
    // as 0.5.
    pictures.replaceBmd(*picture, pictureSize(record, "width"), pictureSize(record, "height"), *address);
  }
  return picture;
}

// Any other word means centre; a record with no alignment never gets here and keeps the style's
// own default.
TextAlign alignOf(const std::string& written) {
  if (written == "left") return TextAlign::Left;
  if (written == "right") return TextAlign::Right;
  return TextAlign::Centre;
}

// Width and height set the text's box here, whereas for a picture they end up as a scale.
TextStyle styleOf(const nlohmann::json& record) {
  TextStyle style{.box = kTextBox};
  if (const auto width = set_fields::number(record, "width", 0, kMostBox)) style.box.width = *width;
  if (const auto height = set_fields::number(record, "height", 0, kMostBox)) style.box.height = *height;
  if (const auto text = set_fields::text(record, "text", kMostText)) style.text = *text;
  if (const auto font = set_fields::text(record, "font", kMostName)) style.font = *font;
  if (const auto size = set_fields::number(record, "size", 1, kMostFontSize)) style.size = *size;
  if (const auto colour = set_fields::colour(record, "color")) style.colour = *colour;
  if (const auto align = set_fields::text(record, "align", kMostName)) style.align = alignOf(*align);
  style.bold = set_fields::flag(record, "bold").value_or(false);
  style.italic = set_fields::flag(record, "italic").value_or(false);
  style.underline = set_fields::flag(record, "underline").value_or(false);
  return style;
}

Owned<Node> makeText(const nlohmann::json& record) {
  auto text = create<TextField>(styleOf(record));
  copyProperties(record, *text);
  return text;
}

}  // namespace

Owned<Node> makeTemplateElement(const nlohmann::json& record, PicLoader& pictures, const FrameLayout& layout) {
  const auto type = set_fields::text(record, "type", 8);
  Owned<Node> element;
  if (type == "bmp") element = makePicture(record, pictures);
  if (type == "txt") element = makeText(record);
  // An absent, overlong or unknown type has matched neither maker.
  if (!element) return element;
  element->ignorePointer();
  const Point corner = layout.inFrame(set_fields::number(record, "xi", -kMostPlace, kMostPlace).value_or(0),
                                      set_fields::number(record, "yi", -kMostPlace, kMostPlace).value_or(0));
  // Added to the position the record gave: an x of 10 with a corner at 300 ends at 310.
  element->setPosition({element->x() + corner.x, element->y() + corner.y});
  // On a const record, operator[] with a missing key is undefined behaviour, so the key is looked
  // for first.
  if (record.is_object() && record.contains("filtersArr")) element->setFilters(elementFilters(record["filtersArr"]));
  return element;
}

}  // namespace ladle
