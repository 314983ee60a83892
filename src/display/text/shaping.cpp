/*
 * Builds Pango layouts from text styles and reads formats back from the finished runs. The
 * constructor picks a scale that brings the field's letter size to 32 pixels, writes style and
 * ranges into one attribute list, and sets the width divided by that scale. These layouts hang on
 * one shared context, while `openFontsApart` builds a map, context and layout of its own. What is
 * read from a run is in the layout's measure until `units` turns it into the field's.
 */
#include "display/text/shaping.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace ladle {
namespace {

constexpr int kShapingSize = 32;  ///< pixels
/// Sizes may come from a server, and Pango counts in 32 bits.
constexpr double kSmallestSize = 1, kLargestSize = 1000, kWidestLine = 1e6;
// 0xff times 0x101 is 0xffff and 0x5b becomes 0x5b5b, so the division in `colourOf` gives the same
// byte back.
constexpr int kChannelTo16Bits = 0x101;

// Not a number fails the comparison too and becomes the smallest size.
double sensible(double size) { return size >= kSmallestSize ? std::min(size, kLargestSize) : kSmallestSize; }

/// Without hinting, a text measures the same on every screen.
PangoContext* sharedContext() {
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(made, FALSE);
    pango_context_set_language(made, pango_language_from_string("en"));
    return made;
  }();
  return context;
}

/// Chinese, Japanese and Korean share characters but write them differently.
std::string familiesFor(const TextStyle& style) {
  const char* region = style.language.starts_with("ja") ? "JP" : style.language.starts_with("ko") ? "KR" : "SC";
  return (style.font.empty() ? "" : style.font + ",") +
         "Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Thai,Noto Sans Devanagari,Noto Sans CJK " + region;
}

// Sizes go in divided by the field's scale: in a field of size 64 the scale is 2, so a range of
// size 16 becomes 8 pixels, or 8192 in Pango's lengths. Members that are not set add no attribute
// and leave the earlier format as it is.
void addFormat(PangoAttrList* list, const FormatRange& range, double scale) {
  const auto add = [&](PangoAttribute* attribute) {
    attribute->start_index = static_cast<guint>(range.begin);
    attribute->end_index = static_cast<guint>(range.end);
    // Unlike an insert, a change replaces attributes of the same type where they overlap, so the
    // format added last wins.
    pango_attr_list_change(list, attribute);
  };
  const auto& [size, colour, bold, italic, underline] = range.format;
  if (size) add(pango_attr_size_new_absolute(static_cast<int>(std::lround(sensible(*size) / scale * PANGO_SCALE))));
  if (bold) add(pango_attr_weight_new(*bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM));
  if (italic) add(pango_attr_style_new(*italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL));
  if (underline) add(pango_attr_underline_new(*underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE));
  if (colour) {
    const auto channel = [value = *colour](int shift) { return guint16((value >> shift & 0xff) * kChannelTo16Bits); };
    add(pango_attr_foreground_new(channel(16), channel(8), channel(0)));
  }
}

// Returns the run's first attribute of that type, or null. The cast is unchecked: `T` has to be
// the struct Pango uses for `type`.
template <class T>
const T* attributeOf(const PangoGlyphItem& run, PangoAttrType type) {
  for (const GSList* link = run.item->analysis.extra_attrs; link; link = link->next) {
    if (static_cast<const PangoAttribute*>(link->data)->klass->type == type) return static_cast<const T*>(link->data);
  }
  return nullptr;
}

}  // namespace

ShapedText::ShapedText(const TextStyle& style, const std::vector<FormatRange>& formats, double wrapWidth)
    : layout(pango_layout_new(sharedContext())), scale(sensible(style.size) / kShapingSize) {
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_family_new(familiesFor(style).c_str()));
  pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(style.language.c_str())));
  pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
  // This format has no colour, so runs without one of their own fall back to `usual` in
  // `colourOf`. It has to go in before the ranges, or it would replace them.
  const TextFormat whole{.size = style.size, .bold = style.bold, .italic = style.italic, .underline = style.underline};
  addFormat(attributes, {0, PANGO_ATTR_INDEX_TO_TEXT_END, whole}, scale);
  for (const auto& range : formats) addFormat(attributes, range, scale);
  pango_layout_set_attributes(layout.get(), attributes);
  pango_attr_list_unref(attributes);

  pango_layout_set_text(layout.get(), style.text.data(), static_cast<int>(style.text.size()));
  if (style.wraps && wrapWidth > 0) {
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    // At scale 2, a width of 300 becomes 150 pixels, or 153600. The cap of a million pixels gives
    // 1,024,000,000, which still fits an int.
    pango_layout_set_width(layout.get(), static_cast<int>(std::min(wrapWidth / scale, kWidestLine) * PANGO_SCALE));
  }
}

void openFontsApart() {
  const std::unique_ptr<PangoFontMap, ObjectRelease> map(pango_cairo_font_map_new());
  const std::unique_ptr<PangoContext, ObjectRelease> context(pango_font_map_create_context(map.get()));
  const std::unique_ptr<PangoLayout, ObjectRelease> layout(pango_layout_new(context.get()));
  PangoFontDescription* font = pango_font_description_from_string(familiesFor({}).c_str());
  pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  pango_font_description_set_absolute_size(font, kShapingSize * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);
  pango_layout_set_text(layout.get(), "Ladle", -1);
  // Asking for the extents makes Pango lay out the word, and so load its fonts; the result itself
  // is not needed.
  pango_layout_get_extents(layout.get(), nullptr, nullptr);
}

int sizeOf(const PangoGlyphItem& run) {
  if (!run.item->analysis.font) return kShapingSize * PANGO_SCALE;
  PangoFontDescription* font = pango_font_describe_with_absolute_size(run.item->analysis.font);
  const int size = pango_font_description_get_size(font);
  pango_font_description_free(font);
  return size;
}

Colour colourOf(const PangoGlyphItem& run, Colour usual) {
  const auto* own = attributeOf<PangoAttrColor>(run, PANGO_ATTR_FOREGROUND);
  if (!own) return usual;
  const auto channel = [](guint16 value) { return static_cast<Colour>(value / kChannelTo16Bits); };
  return channel(own->color.red) << 16 | channel(own->color.green) << 8 | channel(own->color.blue);
}

bool isUnderlined(const PangoGlyphItem& run) {
  const auto* underline = attributeOf<PangoAttrInt>(run, PANGO_ATTR_UNDERLINE);
  // The format for the whole text sets this attribute even when nothing is underlined, so the
  // value has to decide.
  return underline && underline->value != PANGO_UNDERLINE_NONE;
}

}  // namespace ladle
