/*
 * Turns markup into plain text and a list of formatted byte ranges. The scanner feeds words and
 * tags to one `Reader` in page order. Tags change a stack of open formats and note which breaks or
 * spaces are owed; `append` pays those before it writes more text. Text in the default format gets
 * no range.
 */
#include "display/text/html.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "display/text/html_tokens.h"
#include "display/text/unicode.h"

namespace ladle {
namespace {

constexpr double kHeadingScale = 1.25;
/// Sizes of `<font>` outside this range are not meant as points, or not meant well.
constexpr int kSmallestFont = 8, kLargestFont = 127;
// Formatting tags opened beyond this depth are not stacked, but their words are still kept.
constexpr std::size_t kDeepestNesting = 64;

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

bool isHeading(std::string_view name) { return isOneOf(name, {"h1", "h2", "h3", "h4", "h5", "h6"}); }

class Reader {
 public:
  explicit Reader(const HtmlLook& look) : look_(look) {}

  void words(std::string_view text) {
    for (const char byte : text) {
      if (isHtmlSpace(byte)) {
        spaceDue_ = true;
      } else {
        append({&byte, 1});
      }
    }
  }

  void tag(const HtmlTag& tag) {
    // Closing tags count here too. Each `br` adds a break, while blocks only raise the number owed
    // to a minimum, so `</p><p>` owes two, not four.
    if (tag.name == "br") ++breaksDue_;
    if (isOneOf(tag.name, {"div", "li", "tr", "dt", "dd"})) breaksDue_ = std::max(breaksDue_, 1);
    if (isOneOf(tag.name, {"p", "ul", "ol", "table", "hr", "blockquote"}) || isHeading(tag.name)) {
      breaksDue_ = std::max(breaksDue_, 2);
    }
    if (isOneOf(tag.name, {"td", "th"})) spaceDue_ = true;
    if (tag.closes) return close(tag.name);
    if (tag.name == "li") append("• ");
    const auto format = formatInside(tag);
    if (format && !tag.empty && open_.size() < kDeepestNesting) open_.push_back({tag.name, *format});
  }

  RichText finish() { return std::move(page_); }

 private:
  struct Element {
    std::string name;
    TextFormat format;
  };

  TextFormat current() const { return open_.empty() ? TextFormat{} : open_.back().format; }

  /// Nothing for a tag that formats nothing.
  std::optional<TextFormat> formatInside(const HtmlTag& tag) const {
    // Starting from the enclosing format lets nested tags combine, as bold inside italic does.
    TextFormat format = current();
    if (isOneOf(tag.name, {"b", "strong"})) {
      format.bold = true;
    } else if (isOneOf(tag.name, {"i", "em"})) {
      format.italic = true;
    } else if (tag.name == "u") {
      format.underline = true;
    } else if (isHeading(tag.name)) {
      format.bold = true;
      format.size = look_.size * kHeadingScale;
    } else if (tag.name == "a") {
      format.bold = true;
      if (look_.linkColour) format.colour = look_.linkColour;
    } else if (tag.name == "font") {
      if (const auto colour = parseColour(tag.attribute("color"))) format.colour = colour;
      const std::string_view digits = tag.attribute("size");
      int size = 0;
      // With no leading number, as in "+2", size stays 0 and fails the range check; "12px" reads
      // as 12.
      std::from_chars(digits.data(), digits.data() + digits.size(), size);
      if (size >= kSmallestFont && size <= kLargestFont) format.size = size;
    } else {
      return std::nullopt;
    }
    return format;
  }

  /// Also closes whatever was left open inside the element.
  void close(std::string_view name) {
    // The search runs from the innermost element outwards, and a closing tag that matches nothing
    // is ignored.
    const auto found = std::ranges::find(open_.rbegin(), open_.rend(), name, &Element::name);
    if (found != open_.rend()) open_.erase(std::prev(found.base()), open_.end());
  }

  /// Spaces and breaks wait for the next word, so that none begins or ends the text.
  void append(std::string_view bytes) {
    std::string& text = page_.text;
    const std::size_t before = text.size();
    if (!text.empty()) {
      text.append(static_cast<std::size_t>(breaksDue_), '\n');
      // After a newline or the bullet's own space, no second space is added.
      if (spaceDue_ && !isHtmlSpace(text.back())) text += ' ';
    }
    breaksDue_ = 0;
    spaceDue_ = false;
    const std::size_t begin = text.size();
    text += bytes;

    const TextFormat format = current();
    if (format == TextFormat{}) return;
    auto& formats = page_.formats;
    // `before` precedes any breaks or space just added, so a run in the same format absorbs the
    // gap: bold "a b" gives one range, 0 to 3, not two.
    if (!formats.empty() && formats.back().end == before && formats.back().format == format) {
      formats.back().end = text.size();
    } else {
      formats.push_back({begin, text.size(), format});
    }
  }

  HtmlLook look_;
  RichText page_;
  std::vector<Element> open_;
  int breaksDue_ = 0;
  bool spaceDue_ = false;
};

}  // namespace

RichText readHtml(std::string_view html, const HtmlLook& look) {
  Reader reader(look);
  scanHtml(
      validUtf8(html), [&](std::string_view text) { reader.words(text); },
      [&](const HtmlTag& tag) { reader.tag(tag); });
  return reader.finish();
}

}  // namespace ladle
