/*
 * Cuts the text of a consent script into smaller texts without carrying anything out. The script
 * is split into head and popup part; `objects` and `pairs` take apart descriptions, while
 * `commands` divides a list whose items then go to `conditional` or `assignment`, and a condition
 * to `comparison`. A conditional's block is itself a command list and can be passed to `commands`
 * again. No state is kept between calls, and apart from `splitHead` the results are copies that do
 * not depend on the input staying alive.
 */
#include "privacy/script_text.h"

#include <array>

namespace ladle::script_text {
namespace {

constexpr std::string_view kPopupPart = "popup_group";
constexpr std::string_view kNameEnds = " \t,";
constexpr std::string_view kTokenEnds = " \t;";

/// Where a name that ends at `end` begins: after the nearest blank, tab or comma before it, not before `from`.
std::size_t nameStart(std::string_view text, std::size_t from, std::size_t end) {
  // `end` is the position of the colon, which is left out of the search. A separator before `from`
  // belongs to text already used, so the name then starts at `from`.
  const std::size_t blank = text.substr(0, end).find_last_of(kNameEnds);
  return blank == std::string_view::npos || blank < from ? from : blank + 1;
}

/// The end of the group that opens at `open`, after its closing character; npos when it stays open.
std::size_t groupEnd(std::string_view text, std::size_t open, char opening, char closing) {
  // Counts nesting of this one kind of bracket: for "{a{b}c}" opened at 0 the result is 7, not 5.
  // Quotes get no special treatment.
  int depth = 0;
  for (std::size_t at = open; at < text.size(); ++at) {
    if (text[at] == opening) ++depth;
    if (text[at] == closing && --depth == 0) return at + 1;
  }
  return std::string_view::npos;
}

// Returns the text between the first opening character and its partner. In "if(a)[b]" the
// parenthesis opens at 2 and its group ends at 5, so one character from 3 on is taken: "a".
std::string innerOfFirst(std::string_view text, char opening, char closing, std::string_view what) {
  const std::size_t open = text.find(opening);
  const std::size_t end = open == std::string_view::npos ? open : groupEnd(text, open, opening, closing);
  if (end == std::string_view::npos) throw ScriptBroken("a conditional without its " + std::string(what));
  return std::string(text.substr(open + 1, end - open - 2));
}

// Skips blanks leftwards from `end`, then takes everything back to the next blank, tab or
// semicolon. For "a.b = 3" with `end` at the equals sign this gives "a.b".
std::string tokenBefore(std::string_view text, std::size_t end) {
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  std::size_t begin = end;
  while (begin > 0 && kTokenEnds.find(text[begin - 1]) == std::string_view::npos) --begin;
  return std::string(text.substr(begin, end - begin));
}

// The mirror of `tokenBefore`: the token stops at the first blank, tab or semicolon, so a value
// with a blank inside is cut there.
std::string tokenAfter(std::string_view text, std::size_t begin) {
  while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  std::size_t end = begin;
  while (end < text.size() && kTokenEnds.find(text[end]) == std::string_view::npos) ++end;
  return std::string(text.substr(begin, end - begin));
}

}  // namespace

// Both views point into `script`, which must outlive them. The second still begins with the marker
// word, and is empty when the marker does not occur.
std::pair<std::string_view, std::string_view> splitHead(std::string_view script) {
  const std::size_t at = script.find(kPopupPart);
  if (at == std::string_view::npos) return {script, {}};
  return {script.substr(0, at), script.substr(at)};
}

// Works from quote to quote: "a:'1', b:'x'" gives (a, 1) and (b, x). An unclosed quote ends the
// search but keeps the pairs found so far, and repeated names are all kept.
std::vector<NamedText> pairs(std::string_view text) {
  std::vector<NamedText> found;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t open = text.find('\'', from);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find('\'', open + 1);
    if (close == std::string_view::npos) break;
    // The nearest colon before the opening quote ends the name. It must lie at or after `from`,
    // otherwise it belongs to an earlier pair or its value, and this quoted text is skipped as
    // nameless.
    const std::size_t colon = text.substr(0, open).rfind(':');
    if (colon != std::string_view::npos && colon >= from) {
      const std::size_t begin = nameStart(text, from, colon);
      found.emplace_back(std::string(text.substr(begin, colon - begin)),
                         std::string(text.substr(open + 1, close - open - 1)));
    }
    from = close + 1;
  }
  return found;
}

std::vector<NamedText> objects(std::string_view text) {
  std::vector<NamedText> found;
  std::size_t from = 0;
  while (true) {
    const std::size_t open = text.find('{', from);
    if (open == std::string_view::npos) break;
    const std::size_t end = groupEnd(text, open, '{', '}');
    if (end == std::string_view::npos) throw ScriptBroken("a brace is left open");
    // Steps back over blanks between the colon and the brace. In "box: {x}" it moves from 5 to 4,
    // finds the colon at 3 and takes "box" as the name; without a colon the object is kept under
    // an empty name.
    std::size_t colon = open;
    while (colon > from && (text[colon - 1] == ' ' || text[colon - 1] == '\t')) --colon;
    std::string name;
    if (colon > from && text[colon - 1] == ':') {
      const std::size_t begin = nameStart(text, from, colon - 1);
      name = std::string(text.substr(begin, colon - 1 - begin));
    }
    found.emplace_back(std::move(name), std::string(text.substr(open + 1, end - open - 2)));
    // Continuing after the closing brace is what keeps nested objects out of this list; they stay
    // inside the text of their parent.
    from = end;
  }
  return found;
}

// Semicolons inside brackets do not divide: "a=1;if(x)[b=2;];c=3;" gives "a=1", "if(x)[b=2;];" and
// "c=3". Text after the last command that has no end of its own is dropped.
std::vector<std::string> commands(std::string_view list) {
  std::vector<std::string> found;
  std::size_t begin = 0;
  int depth = 0;
  for (std::size_t at = 0; at < list.size(); ++at) {
    const char c = list[at];
    if (c == '[') ++depth;
    if (c == ']' && depth > 0 && --depth == 0) {
      // Takes the closing bracket and the character after it, whatever that is; the minimum covers
      // a list that ends with the bracket.
      const std::size_t end = std::min(at + 2, list.size());
      found.emplace_back(list.substr(begin, end - begin));
      begin = at = end;
      if (at >= list.size()) break;
      // Undoes the loop's own step, so that the next round looks at the first character of the
      // next command.
      --at;
      continue;
    }
    if (c == ';' && depth == 0) {
      found.emplace_back(list.substr(begin, at - begin));
      begin = at + 1;
    }
  }
  return found;
}

bool isConditional(std::string_view command) {
  return command.find('[') != std::string_view::npos && command.find("if") != std::string_view::npos;
}

Conditional conditional(std::string_view command) {
  return {innerOfFirst(command, '(', ')', "condition"), innerOfFirst(command, '[', ']', "block")};
}

// Divides at the first equals sign and takes just the token on either side, so "a.b = 3" gives
// "a.b" and "3".
Assignment assignment(std::string_view command) {
  const std::size_t equals = command.find('=');
  if (equals == std::string_view::npos) throw ScriptBroken("a command without \"=\": " + std::string(command));
  return {tokenBefore(command, equals), tokenAfter(command, equals + 1)};
}

Comparison comparison(std::string_view condition) {
  // The order matters: the list decides, not the position in the text. Were ">" tried before ">=",
  // "age>=18" would be read with "=18" on its right.
  static constexpr std::array<std::string_view, 6> kOperators{"==", "!=", ">=", "<=", ">", "<"};
  for (const std::string_view op : kOperators) {
    const std::size_t at = condition.find(op);
    if (at == std::string_view::npos) continue;
    return {tokenBefore(condition, at), std::string(op), tokenAfter(condition, at + op.size())};
  }
  throw ScriptBroken("a condition without an operator: " + std::string(condition));
}

}  // namespace ladle::script_text
