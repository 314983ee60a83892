#pragma once

#include <pango/pango.h>

#include <memory>
#include <vector>

#include "display/text/text_style.h"

namespace ladle {

struct ObjectRelease {
  void operator()(void* object) const { g_object_unref(object); }
};

/// A text turned into lines of glyphs. Only the text fields' own sources include this header.
///
/// Every text is shaped at one letter size and scaled afterwards. Pango searches and opens fonts anew for each size
/// it meets, which would make shrinking a text into its field slow and fill the memory.
struct ShapedText {
  ShapedText(const TextStyle& style, const std::vector<FormatRange>& formats, double wrapWidth);

  /// A length of Pango's in the field's units.
  double units(int length) const { return length * scale / PANGO_SCALE; }

  std::unique_ptr<PangoLayout, ObjectRelease> layout;
  double scale;  ///< field units to one of the layout's pixels
};

/// Lays out a word in the game's fonts on a font map of its own. What that reads, the font configuration and its
/// cache, is shared by every map, so a thread that does this first spares the game's first text the wait.
void openFontsApart();

/// The size of a run's letters, in Pango's lengths.
int sizeOf(const PangoGlyphItem& run);
Colour colourOf(const PangoGlyphItem& run, Colour usual);
bool isUnderlined(const PangoGlyphItem& run);

}  // namespace ladle
