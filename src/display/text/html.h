#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/text/text_style.h"

namespace ladle {

struct RichText {
  std::string text;
  std::vector<FormatRange> formats;
};

struct HtmlLook {
  double size = 32;  ///< of ordinary letters; headings are larger
  std::optional<Colour> linkColour;
};

/// The words of a page with its paragraphs, line breaks, lists, headings, bold, italics, underlining, links and the
/// colour and size of `<font>`. Any other tag is passed over, and scripts, styles and the title with all they hold.
/// Nothing is loaded or run, no address is kept, and no page is too broken to be read.
RichText readHtml(std::string_view html, const HtmlLook& look = {});

}  // namespace ladle
