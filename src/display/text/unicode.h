#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ladle {

// Texts are UTF-8. A language is a BCP 47 tag: in "tr" the capital of i is İ.

std::string upperCase(std::string_view text, std::string_view language = "en");
std::string lowerCase(std::string_view text, std::string_view language = "en");

/// The bytes of what a reader takes for the first character: a letter with its marks, a syllable, an emoji.
std::size_t firstClusterLength(std::string_view text);
/// The text's length in UTF-16 code units, which is how the text tables and the servers count characters.
std::size_t utf16Length(std::string_view text);

/// The text with a replacement character for each NUL and each byte that is no UTF-8.
std::string validUtf8(std::string_view text);
/// A replacement character for a number that is no character.
std::string utf8Of(char32_t character);

}  // namespace ladle
