#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ladle {

struct HtmlTag {
  /// Empty when the tag has no such attribute.
  std::string_view attribute(std::string_view key) const;

  std::string name;  ///< in lower case, as are the attributes' names
  bool closes = false;
  bool empty = false;  ///< as in `<br/>`
  std::map<std::string, std::string, std::less<>> attributes;
};

bool isHtmlSpace(char byte);

/// Hands over a page's texts, with their entities resolved, and its tags in order. Comments, declarations and the
/// content of scripts, styles and the title are left out.
void scanHtml(std::string_view html, const std::function<void(std::string_view)>& onText,
              const std::function<void(const HtmlTag&)>& onTag);

}  // namespace ladle
