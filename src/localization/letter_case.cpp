/*
 * Changes the letter case of a text by a language's rules. The two first-letter cases share one
 * recursive helper, which copies whatever it does not raise as it stands.
 */
#include "localization/letter_case.h"

#include "display/text/unicode.h"

namespace ladle {
namespace {

std::string upFirstCase(std::string_view text, bool everyWord, std::string_view language) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == text.npos) return std::string(text);
  const std::size_t length = firstClusterLength(text.substr(start));
  const std::string_view rest = text.substr(start + length);
  // Without everyWord the rest is taken whole, and the recursion ends on an empty text. With it,
  // "ab cd" gives "Ab" and goes on with " cd", whose space is kept.
  const std::size_t wordEnd = everyWord ? std::min(rest.find(' '), rest.size()) : rest.size();
  return std::string(text.substr(0, start)) + upperCase(text.substr(start, length), language) +
         std::string(rest.substr(0, wordEnd)) + upFirstCase(rest.substr(wordEnd), everyWord, language);
}

}  // namespace

std::string inCase(std::string_view text, LetterCase letterCase, std::string_view language) {
  switch (letterCase) {
    case LetterCase::Up: return upperCase(text, language);
    case LetterCase::Low: return lowerCase(text, language);
    case LetterCase::UpFirst: return upFirstCase(text, false, language);
    case LetterCase::UpFirstAll: return upFirstCase(text, true, language);
    case LetterCase::No: break;
  }
  return std::string(text);
}

}  // namespace ladle
