#pragma once

#include <string>
#include <string_view>

namespace ladle {

enum class LetterCase {
  No,          ///< as stored
  Up,          ///< all capitals
  Low,         ///< no capitals
  UpFirst,     ///< the first character that is not a space becomes a capital
  UpFirstAll,  ///< and so does each that follows a space
};

/// By the rules of a language, given as its BCP 47 tag.
std::string inCase(std::string_view text, LetterCase letterCase, std::string_view language);

}  // namespace ladle
