/*
 * Cuts a page into texts and tags in a single pass from front to back. The helpers share one
 * `rest` view and shorten it from the front as they read, so whatever one leaves uncut is what the
 * next one sees. `scanHtml` chooses a branch by the first bytes and hands over each piece as soon
 * as it is read. Where a tag, quote or comment is never closed, the helpers take all that is left.
 */
#include "display/text/html_tokens.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "display/text/unicode.h"

namespace ladle {
namespace {

constexpr std::string_view kSpaces = " \t\r\n\f";
constexpr std::size_t kLongestEntity = 10;
constexpr std::pair<std::string_view, char32_t> kEntities[] = {
    {"amp", '&'},    {"lt", '<'},     {"gt", '>'},      {"quot", '"'},    {"apos", '\''},  {"nbsp", 0xa0},
    {"copy", U'©'},  {"reg", U'®'},   {"trade", U'™'},  {"ndash", U'–'},  {"mdash", U'—'}, {"lsquo", U'‘'},
    {"rsquo", U'’'}, {"ldquo", U'“'}, {"rdquo", U'”'},  {"laquo", U'«'},  {"raquo", U'»'}, {"hellip", U'…'},
    {"bull", U'•'},  {"euro", U'€'},  {"middot", U'·'}, {"eacute", U'é'}, {"sect", U'§'},
};

char lowered(char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte; }

std::string lowered(std::string_view text) {
  std::string lower(text);
  for (char& byte : lower) byte = lowered(byte);
  return lower;
}

/// Cuts the first `length` bytes off, or all there are, and returns them.
std::string_view take(std::string_view& rest, std::size_t length) {
  const std::string_view taken = rest.substr(0, length);
  rest.remove_prefix(taken.size());
  return taken;
}

// Tests and cuts in one expression: `rest` changes only when it begins with `start`.
bool skip(std::string_view& rest, std::string_view start) {
  return rest.starts_with(start) && !take(rest, start.size()).empty();
}

void skipSpaces(std::string_view& rest) { take(rest, rest.find_first_not_of(kSpaces)); }

void skipPast(std::string_view& rest, std::string_view end) {
  take(rest, rest.find(end));
  skip(rest, end);
}

// `name` must be in lower case, as only the page's side is lowered here. The closing tag itself
// stays, so that `scanHtml` reports it as a tag.
void skipToClosingTag(std::string_view& rest, const std::string& name) {
  const std::string closing = "</" + name;
  const auto found = std::ranges::search(rest, closing, {}, [](char byte) { return lowered(byte); });
  take(rest, static_cast<std::size_t>(found.begin() - rest.begin()));
}

std::optional<char32_t> characterNamed(std::string_view name) {
  if (skip(name, "#")) {
    // For `#x41` the base is 16 and the digits `41` give 65, an A. A number beyond 32 bits fails
    // and yields nothing.
    const int base = skip(name, "x") || skip(name, "X") ? 16 : 10;
    std::uint32_t number = 0;
    if (std::from_chars(name.data(), name.data() + name.size(), number, base).ec == std::errc{}) return number;
    return std::nullopt;
  }
  for (const auto& [known, character] : kEntities) {
    if (known == name) return character;
  }
  return std::nullopt;
}

/// An ampersand that begins no entity stands for itself.
std::string takeEntity(std::string_view& rest) {
  // The semicolon has to be among the first ten bytes. For `amp;` the `end` is 3 and four bytes
  // go. Without a match nothing is cut, and the name follows as plain text.
  const std::size_t end = rest.substr(0, kLongestEntity).find(';');
  const auto character = end == rest.npos ? std::nullopt : characterNamed(rest.substr(0, end));
  if (!character) return "&";
  take(rest, end + 1);
  return utf8Of(*character);
}

std::string_view takeValue(std::string_view& rest) {
  skipSpaces(rest);
  for (const std::string_view quote : {"\"", "'"}) {
    if (!skip(rest, quote)) continue;
    const std::string_view value = take(rest, rest.find(quote));
    skip(rest, quote);
    return value;
  }
  return take(rest, rest.find_first_of(" \t\r\n>"));
}

HtmlTag takeTag(std::string_view& rest) {
  HtmlTag tag;
  tag.closes = skip(rest, "/");
  tag.name = lowered(take(rest, rest.find_first_of(" \t\r\n/>")));
  for (skipSpaces(rest); !rest.empty() && !skip(rest, ">"); skipSpaces(rest)) {
    // A slash counts only as the last thing before the `>`: a further attribute sets this back to
    // false.
    tag.empty = skip(rest, "/");
    if (tag.empty) continue;
    const std::string key = lowered(take(rest, rest.find_first_of(" \t\r\n/>=")));
    skipSpaces(rest);
    // Of attributes with the same name the first one stays, since `emplace` leaves a present key
    // alone.
    tag.attributes.emplace(key, skip(rest, "=") ? takeValue(rest) : "");
  }
  return tag;
}

bool beginsTag(std::string_view rest) {
  return !rest.empty() && (rest[0] == '/' || (lowered(rest[0]) >= 'a' && lowered(rest[0]) <= 'z'));
}

}  // namespace

std::string_view HtmlTag::attribute(std::string_view key) const {
  const auto found = attributes.find(key);
  return found == attributes.end() ? std::string_view() : found->second;
}

bool isHtmlSpace(char byte) { return kSpaces.find(byte) != kSpaces.npos; }

void scanHtml(std::string_view html, const std::function<void(std::string_view)>& onText,
              const std::function<void(const HtmlTag&)>& onTag) {
  // `<!--` is tried before `<!`, or a comment would end at its first `>`.
  while (!html.empty()) {
    if (skip(html, "&")) {
      // The view points into a temporary string, so `onText` has to copy what it keeps.
      onText(takeEntity(html));
    } else if (skip(html, "<!--")) {
      skipPast(html, "-->");
    } else if (skip(html, "<!") || skip(html, "<?")) {
      skipPast(html, ">");
    } else if (!skip(html, "<")) {
      onText(take(html, html.find_first_of("<&")));
    } else if (!beginsTag(html)) {
      onText("<");
    } else {
      const HtmlTag tag = takeTag(html);
      onTag(tag);
      const bool unseen = tag.name == "script" || tag.name == "style" || tag.name == "title";
      if (unseen && !tag.closes && !tag.empty) skipToClosingTag(html, tag.name);
    }
  }
}

}  // namespace ladle
