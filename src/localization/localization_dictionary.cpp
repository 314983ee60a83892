/*
 * Reads text tables and turns their "key=text" lines into a map for getTxt. A key without a text
 * is logged and passed to the reserve, a dictionary of the same kind, so a miss in both is logged
 * twice.
 */
#include "localization/localization_dictionary.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "display/runtime.h"
#include "display/text/unicode.h"
#include "platform/log.h"

namespace ladle {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLongestIgnoredLine = 4;

void logError(const std::string& what) { platform().log().note("[!!!LOCALISATION ERROR!!!] " + what); }

/// That is the CR of a well-formed line.
void dropLastCharacter(std::string& text) {
  // In UTF-8 every byte of a character but its first has 10 as its top bits. Those go first, then
  // the leading byte, so no half character is left.
  const auto continues = [](char byte) { return (byte & 0xc0) == 0x80; };
  while (!text.empty() && continues(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

std::string readTextTable(std::string_view assetPath) {
  const std::ifstream file(platform().assetFolder() / assetPath, std::ios::binary);
  if (!file) platform().log().fault("[Localization] cannot read " + std::string(assetPath));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  std::string table = std::move(bytes).str();
  if (table.starts_with(kByteOrderMark)) table.erase(0, kByteOrderMark.size());
  return table;
}

void LocalizationDictionary::parseAndFillDic(std::string_view table) {
  dictionary_.clear();
  std::istringstream lines{std::string(table)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // The length is tested first, so line[0] is not read from an empty line. The CR counts: "a=b"
    // with its CR makes 4 and is skipped.
    if (utf16Length(line) <= kLongestIgnoredLine || line[0] == '/' || line[0] == ' ') continue;
    // Only the first '=' divides the line; a text may contain more.
    const std::size_t sign = line.find('=');
    if (sign == line.npos) {
      logError("sign '=' not exist in line:" + std::to_string(number));
      continue;
    }
    std::string text = line.substr(sign + 1);
    dropLastCharacter(text);
    std::ranges::replace(text, '\\', '\n');
    // Of two lines with one key, the later wins.
    dictionary_[line.substr(0, sign)] = std::move(text);
  }
}

void LocalizationDictionary::setReserveDictionary(std::string_view table) {
  reserveDictionary_ = std::make_unique<LocalizationDictionary>();
  reserveDictionary_->parseAndFillDic(table);
}

std::string LocalizationDictionary::getTxt(std::string_view key) const {
  const auto found = dictionary_.find(key);
  // An empty text counts as absent, so the reserve can answer for it.
  if (found != dictionary_.end() && !found->second.empty()) return found->second;
  logError("::getTxt text is absent: " + std::string(key));
  return reserveDictionary_ ? reserveDictionary_->getTxt(key) : std::string();
}

}  // namespace ladle
