/*
 * Sets shaped lines into a field's box and paints them with cairo. The constructor measures the
 * lines first and places them afterwards, as centring by height needs their total. Placing moves
 * boxes and ink into the field's coordinates and empties the ink of lines that are not to be
 * drawn. Painting works from these stored lines, outline before letters. The lines point into the
 * layout that `shaped_` owns, so they are valid no longer than it is.
 */
#include "display/text/text_layout.h"

#include <pango/pangocairo.h>

#include "display/compositor/canvas.h"

namespace ladle {
namespace {

// In letter sizes.
constexpr double kLineHeight = 1.25;
constexpr double kBaseline = 0.98;  ///< below the line's top; it puts capitals in the line's middle
constexpr double kOutlineReach = 0.1;
constexpr double kUnderlineDrop = 0.1;
constexpr double kUnderlineThickness = 0.06;

/// Up to this many lines are filled as curves, which move and scale smoothly. More are stamped from cairo's glyph
/// cache, which is far quicker but rounds each letter to whole pixels.
constexpr int kMostLinesAsCurves = 6;

// The share of the free width that goes to the left of a line: 0.5 when centred, otherwise 0 or 1.
// Text from right to left swaps the sides, so `Left` gives it 1.
double shareLeftOfLine(TextAlign align, const PangoLayoutLine& line) {
  if (align == TextAlign::Centre) return 0.5;
  return (align == TextAlign::Right) != (line.resolved_dir == PANGO_DIRECTION_RTL) ? 1 : 0;
}

}  // namespace

TextLayout::TextLayout(const TextStyle& style, const std::vector<FormatRange>& formats)
    : shaped_(style, formats, style.box.width - 2 * kGutter), colour_(style.colour), outline_(style.outline) {
  measureLines(style);
  placeLines(style);
}

/// Leaves each line's box and ink relative to its own top left corner.
void TextLayout::measureLines(const TextStyle& style) {
  for (GSList* link = pango_layout_get_lines_readonly(shaped_.layout.get()); link; link = link->next) {
    auto* glyphs = static_cast<PangoLayoutLine*>(link->data);
    // An empty line has no runs to measure and takes the field's size.
    double size = glyphs->runs ? 0 : style.size;
    for (GSList* run = glyphs->runs; run; run = run->next) {
      size = std::max(size, shaped_.units(sizeOf(*static_cast<PangoGlyphItem*>(run->data))));
    }
    PangoRectangle ink, logical;
    pango_layout_line_get_extents(glyphs, &ink, &logical);
    // Pango counts ink from the baseline, upwards as negative. At size 32 the box is 40 high with
    // the baseline at 31.36, so ink at -20 lands at 11.36.
    const Line line{glyphs, size, Rect{0, 0, shaped_.units(logical.width), size * kLineHeight},
                    Rect{shaped_.units(ink.x), size * kBaseline + shaped_.units(ink.y), shaped_.units(ink.width),
                         shaped_.units(ink.height)}};
    width_ = std::max(width_, line.box.width);
    height_ += line.box.height;
    lines_.push_back(line);
  }
}

void TextLayout::placeLines(const TextStyle& style) {
  const Rect room = style.box.grown(-kGutter);
  // In a box 100 high the room is 96, and a text of 40 starts 28 below the room's top. A text as
  // high as the box or higher starts at the top.
  double top = room.y + (style.middle && height_ < style.box.height ? (room.height - height_) / 2 : 0);
  for (Line& line : lines_) {
    line.box.x = room.x + (room.width - line.box.width) * shareLeftOfLine(style.align, *line.glyphs);
    line.box.y = top;
    top += line.box.height;
    // A line stays if its baseline is within the box, and the first one in any case. From the top
    // of a box 100 high, size 32 puts baselines at 33.36, 73.36 and 113.36, so the third line
    // goes.
    const bool fits = &line == &lines_.front() || line.box.y + line.size * kBaseline <= style.box.bottom();
    if (!fits || line.ink.empty()) {
      line.ink = {};
      continue;
    }
    line.ink.x += line.box.x;
    line.ink.y += line.box.y;
    line.ink = line.ink.united(line.box).grown(outline_ ? line.size * kOutlineReach : 0);
    ink_ = ink_.united(line.ink);
  }
}

std::optional<Rect> TextLayout::charBox(std::size_t offset) const {
  if (offset >= std::string_view(pango_layout_get_text(shaped_.layout.get())).size()) return std::nullopt;
  const int index = static_cast<int>(offset);
  int number = 0, leading = 0, trailing = 0;
  pango_layout_index_to_line_x(shaped_.layout.get(), index, FALSE, &number, &leading);
  const Line& line = lines_[static_cast<std::size_t>(number)];
  pango_layout_line_index_to_x(line.glyphs, index, TRUE, &trailing);
  // In text from right to left the leading edge is the right one, hence the smaller of both and an
  // absolute width.
  return Rect{line.box.x + shaped_.units(std::min(leading, trailing)), line.box.y,
              shaped_.units(std::abs(trailing - leading)), line.box.height};
}

void TextLayout::paint(const Canvas& canvas) const {
  if (!outline_) return paintLines(canvas, false);
  // Letters and outline fade as one, or the outline would show through the letters.
  const bool fading = canvas.alpha < 1;
  Canvas opaque = canvas;
  opaque.alpha = 1;
  cairo_save(canvas.cr);
  if (fading) {
    const Rect area = ink_.grown(1);
    cairo_rectangle(canvas.cr, area.x, area.y, area.width, area.height);
    cairo_clip(canvas.cr);
    cairo_push_group(canvas.cr);
  }
  paintLines(opaque, true);
  paintLines(opaque, false);
  if (fading) {
    cairo_pop_group_to_source(canvas.cr);
    cairo_paint_with_alpha(canvas.cr, canvas.alpha);
  }
  cairo_restore(canvas.cr);
}

void TextLayout::paintLines(const Canvas& canvas, bool asOutline) const {
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_clip_extents(canvas.cr, &left, &top, &right, &bottom);
  const Rect inSight{left, top, right - left, bottom - top};
  for (const Line& line : lines_) {
    if (line.ink.overlaps(inSight)) paintLine(canvas, line, asOutline);
  }
}

void TextLayout::paintLine(const Canvas& canvas, const Line& line, bool asOutline) const {
  cairo_t* cr = canvas.cr;
  const double size = line.size / shaped_.scale;
  cairo_save(cr);
  cairo_translate(cr, line.box.x, line.box.y + line.size * kBaseline);
  cairo_scale(cr, shaped_.scale, shaped_.scale);
  // Half of the stroke falls inside the letter, so it is twice the reach. At size 64 and scale 2
  // it is 6.4 layout pixels or 12.8 field units, of which 6.4 lie outside.
  cairo_set_line_width(cr, 2 * size * kOutlineReach);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  double x = 0;
  for (GSList* link = line.glyphs->runs; link; link = link->next) {
    const auto& run = *static_cast<PangoGlyphItem*>(link->data);
    const double width = pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
    canvas.setColour(asOutline ? *outline_ : colourOf(run, colour_));
    cairo_move_to(cr, x, 0);
    // Only a path can be stroked, so the outline uses curves at any line count.
    const bool asCurves = asOutline || lineCount() <= kMostLinesAsCurves;
    (asCurves ? pango_cairo_glyph_string_path : pango_cairo_show_glyph_string)(cr, run.item->analysis.font, run.glyphs);
    const auto finish = asOutline ? cairo_stroke : cairo_fill;
    finish(cr);
    if (isUnderlined(run)) {
      cairo_rectangle(cr, x, size * kUnderlineDrop, width, size * kUnderlineThickness);
      finish(cr);
    }
    x += width;
  }
  cairo_restore(cr);
}

}  // namespace ladle
