#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ladle {

/// The text of the first element of each name anywhere in an XML document, for the names that occur. Nothing when the
/// text is not XML.
std::optional<std::map<std::string, std::string>> xmlElementTexts(std::string_view document,
                                                                  const std::vector<std::string>& names);

}  // namespace ladle
