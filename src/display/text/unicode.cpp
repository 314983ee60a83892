/*
 * Handles UTF-8 text through ICU and GLib. Case changes and counts go through a UTF-16 copy,
 * whereas the cluster search reads the bytes in place.
 */
#include "display/text/unicode.h"

#include <glib.h>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace ladle {
namespace {

constexpr char32_t kReplacement = 0xfffd;

icu::UnicodeString decoded(std::string_view text) {
  return icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
}

std::string encoded(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

icu::Locale localeOf(std::string_view language) { return {std::string(language).c_str()}; }

}  // namespace

std::string upperCase(std::string_view text, std::string_view language) {
  return encoded(decoded(text).toUpper(localeOf(language)));
}

std::string lowerCase(std::string_view text, std::string_view language) {
  return encoded(decoded(text).toLower(localeOf(language)));
}

std::size_t firstClusterLength(std::string_view text) {
  // An empty text has no boundary after 0, and `following` would return -1.
  if (text.empty()) return 0;
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::BreakIterator> clusters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  // Over a UTF-8 `UText` the iterator counts in bytes, so an e with a combining acute accent gives
  // 1 + 2 = 3.
  const icu::LocalUTextPointer bytes(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
  if (U_FAILURE(status)) return text.size();
  clusters->setText(bytes.getAlias(), status);
  return static_cast<std::size_t>(clusters->following(0));
}

std::size_t utf16Length(std::string_view text) { return static_cast<std::size_t>(decoded(text).length()); }

std::string validUtf8(std::string_view text) {
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), std::ssize(text)), g_free);
  return valid.get();
}

std::string utf8Of(char32_t character) {
  // GLib accepts 0 as valid, so it is ruled out separately; surrogates and numbers above 0x10ffff
  // fail its test.
  const bool usable = character != 0 && g_unichar_validate(character);
  return encoded(icu::UnicodeString(static_cast<UChar32>(usable ? character : kReplacement)));
}

}  // namespace ladle
