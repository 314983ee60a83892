/*
 * Turns the consent values into a query string, escaping names and values byte by byte so that
 * only the separators added here have a meaning.
 */
#include "privacy/consent_query.h"

#include <algorithm>

#include "privacy/consent_values.h"

namespace ladle {
namespace {

constexpr unsigned char kFirstPrintable = 0x21;
constexpr unsigned char kDelete = 0x7f;
// "%" is included so that a literal one is not read as the start of an escape.
constexpr std::string_view kStructural = "#%&+=";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool escaped(unsigned char c) {
  return c < kFirstPrintable || c >= kDelete || kStructural.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string queryEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (escaped(byte)) {
      out += '%';
      // High half first: "&" is 0x26 and becomes "%26".
      out += kHexDigits[byte >> 4];
      out += kHexDigits[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

std::string consentQuery(const ConsentValues& values, std::initializer_list<std::string_view> excluded) {
  std::string query;
  for (const auto& [name, value] : values.entries()) {
    if (std::ranges::find(excluded, name) != excluded.end()) continue;
    // Tests the query and not the position, so an excluded first entry leaves no leading "&".
    if (!query.empty()) query += '&';
    query += queryEscape(name) + "=" + queryEscape(textOf(value));
  }
  return query;
}

}  // namespace ladle
