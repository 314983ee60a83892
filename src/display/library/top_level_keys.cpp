/*
 * Scans a file line by line and gathers the keys at its left edge, each as a scalar `Markup` that
 * carries the shown name and its line number. `plainKey` judges each line that isn't skipped, and
 * a single refusal gives up the whole scan.
 */
#include "display/library/top_level_keys.h"

#include <fstream>
#include <memory>
#include <string_view>

namespace ladle {
namespace {

/// Characters that make a line at the left edge something other than a plain key.
constexpr std::string_view kNotPlain = " \t\"'{}[],&*!|>%@`#?-";

bool isBlankOrComment(std::string_view line) {
  const auto first = line.find_first_not_of(" \t\r");
  return first == std::string_view::npos || line[first] == '#';
}

/// The key of `key:` or `key: value`, or nothing.
std::optional<std::string_view> plainKey(std::string_view line) {
  const auto colon = line.find(':');
  if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
  const std::string_view key = line.substr(0, colon);
  // Only the first character is held against `kNotPlain`, so `a-b:` passes while `- a:` is
  // refused.
  if (key.find_first_of(kNotPlain) == 0 || key.find_first_of(" \t\"'{}[],#") != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view rest = line.substr(colon + 1);
  // `a:b` is refused, since a colon inside a word does not end a key.
  if (!rest.empty() && rest.front() != ' ' && rest.front() != '\r') return std::nullopt;
  return key;
}

}  // namespace

std::optional<std::vector<Markup>> topLevelKeys(const std::filesystem::path& file, const std::string& shownName) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  const auto name = std::make_shared<const std::string>(shownName);
  std::vector<Markup> keys;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // A tab followed by text is not skipped here; `plainKey` then refuses it.
    if (line.empty() || line.front() == ' ' || isBlankOrComment(line)) continue;
    const auto key = plainKey(line);
    if (!key) return std::nullopt;
    Markup found = Markup::scalar(std::string(*key));
    found.where = {name, number};
    keys.push_back(std::move(found));
  }
  return keys;
}

}  // namespace ladle
