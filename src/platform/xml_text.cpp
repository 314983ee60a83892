/*
 * Parses the document once, then searches the whole tree for each name.
 */
#include "platform/xml_text.h"

#include <pugixml.hpp>

namespace ladle {

std::optional<std::map<std::string, std::string>> xmlElementTexts(std::string_view document,
                                                                  const std::vector<std::string>& names) {
  pugi::xml_document parsed;
  // Text that parses but has no root element is refused as well.
  if (!parsed.load_buffer(document.data(), document.size()) || !parsed.document_element()) return std::nullopt;
  std::map<std::string, std::string> found;
  for (const std::string& name : names) {
    const pugi::xml_node element = parsed.find_node(
        [&](const pugi::xml_node& node) { return node.type() == pugi::node_element && name == node.name(); });
    // An element without text is still entered, with an empty string; only missing ones are left
    // out.
    if (element) found[name] = element.text().get();
  }
  return found;
}

}  // namespace ladle
