/*
 * Turns an SVG file with parameters into plain SVG text. The file is parsed, its parameters are
 * gathered from the root's `style` and overlaid with the request's, and `var(--name)` in
 * attributes is replaced. After the house light is applied, only the wanted elements and what they
 * refer to are kept, and the root gets a new view box. These steps edit the same parsed document
 * in place, so their order in `svgText` matters. Errors are reported with the file's name and a
 * line.
 */
#include "display/library/svg_source.h"

#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "display/library/house_light.h"
#include "display/library/markup.h"
#include "display/library/shades.h"

namespace ladle {
namespace {

using Values = std::map<std::string, std::string>;

// A file that cannot be opened comes out as empty text, which pugixml refuses for lack of a root
// element, so it fails here like a malformed one. `text` is kept for counting lines in `fail`.
struct SvgFile {
  explicit SvgFile(const std::filesystem::path& path) : name(std::make_shared<const std::string>(path.string())) {
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    text = content.str();
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) fail(result.offset, result.description());
    svg = document.document_element();
  }

  [[noreturn]] void fail(std::ptrdiff_t offset, const std::string& what) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    Where{name, static_cast<int>(std::count(text.begin(), end, '\n')) + 1}.fail(what);
  }

  std::shared_ptr<const std::string> name;
  std::string text;
  pugi::xml_document document;
  pugi::xml_node svg;
};

template <class Visit>
void forEachElement(pugi::xml_node element, const Visit& visit) {
  visit(element);
  for (const auto child : element.children()) forEachElement(child, visit);
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \n\t");
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \n\t") - first + 1);
}

/// The file's parameters with the request's values over their defaults, and the shades of each colour.
Values valuesOf(const SvgFile& file, const SvgRequest& request) {
  Values given;
  std::istringstream style(file.svg.attribute("style").value());
  // Splits at `:` and then at `;`, so `--lid: red; --rim: #fff` gives `lid` = `red` and `rim` =
  // `#fff`. The last one needs no semicolon.
  for (std::string name, value; std::getline(style, name, ':') && std::getline(style, value, ';');) {
    if (trimmed(name).starts_with("--")) given[trimmed(name).substr(2)] = trimmed(value);
  }
  for (const auto& [name, value] : request.parameters) {
    if (!given.contains(name)) file.fail(0, "there is no parameter '" + name + "'");
    given[name] = value;
  }
  Values values = given;
  for (const auto& [name, value] : given) {
    const auto colour = parseColour(value);
    if (!colour) continue;
    const Shades shades(*colour);
    values[name] = colourText(*colour);
    // `insert` leaves existing keys alone, so a file that declares `lid-line` itself keeps its own
    // value. Walking `given` rather than `values` keeps the shades from getting shades of their
    // own.
    values.insert({{name + "-line", colourText(shades.line)},
                   {name + "-shade", colourText(shades.shade)},
                   {name + "-light", colourText(shades.light)},
                   {name + "-pale", colourText(shades.pale)}});
  }
  return values;
}

void fillIn(const SvgFile& file, pugi::xml_node element, const Values& values) {
  constexpr std::string_view kOpening = "var(--";
  for (auto attribute : element.attributes()) {
    if (std::string_view(attribute.value()).find(kOpening) == std::string_view::npos) continue;
    std::string text = attribute.value();
    // Searching anew from the start lets a value contain another `var(--...)`, which is replaced
    // in its turn.
    for (std::size_t start; (start = text.find(kOpening)) != std::string::npos;) {
      const auto end = text.find(')', start);
      const auto name = text.substr(start + kOpening.size(), end - start - kOpening.size());
      const auto found = values.find(name);
      if (found == values.end()) file.fail(element.offset_debug(), "'--" + name + "' is not declared");
      text.replace(start, end - start + 1, found->second);
    }
    attribute = text.c_str();
  }
}

/// The id that an attribute points at, by `href` or `url()`; empty when it points at none.
std::string referenceIn(pugi::xml_attribute attribute) {
  const std::string_view value = attribute.value();
  if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
    return std::string(value.substr(1));
  // For `url(#glow)` the closing bracket is at 9, so the four characters from 5 on are taken.
  return value.starts_with("url(#") ? std::string(value.substr(5, value.find(')') - 5)) : "";
}

/// Leaves only the wanted elements, in the drawing's root group, and what they refer to, in one <defs>.
void keepWanted(SvgFile& file, const std::string& part) {
  std::map<std::string, pugi::xml_node> byId;
  // `emplace` keeps the first of several elements that share an id.
  forEachElement(file.svg, [&](pugi::xml_node element) { byId.emplace(element.attribute("id").value(), element); });
  if (!part.empty() && !byId.contains(part)) file.fail(0, "there is no part '#" + part + "'");

  // Listed before the new groups are appended, so that the removal at the end takes the old
  // children only.
  const std::vector<pugi::xml_node> written(file.svg.begin(), file.svg.end());
  auto definitions = file.svg.append_child("defs");
  auto root = file.svg.append_child("g");
  root.append_attribute("id") = "drawing-root";
  std::set<std::string> kept;
  const auto keep = [&](const auto& self, pugi::xml_node from, pugi::xml_node into) -> void {
    into.append_copy(from);
    // The ids within the copy are marked before its references are followed, so an element that
    // refers to itself or back to an earlier one is not copied again and the recursion ends.
    forEachElement(from, [&](pugi::xml_node element) { kept.insert(element.attribute("id").value()); });
    forEachElement(from, [&](pugi::xml_node element) {
      for (const auto attribute : element.attributes()) {
        const std::string id = referenceIn(attribute);
        if (id.empty() || kept.contains(id)) continue;
        if (!byId.contains(id)) file.fail(element.offset_debug(), "nothing has the id '" + id + "'");
        self(self, byId[id], definitions);
      }
    });
  };
  for (const auto element : part.empty() ? written : std::vector{byId[part]}) {
    if (std::string_view(element.name()) != "defs") keep(keep, element, root);
  }
  // Comes last, since `byId` holds the originals and the copying reads from them.
  for (const auto element : written) file.svg.remove_child(element);
}

}  // namespace

std::string svgText(const SvgRequest& request, const Rect& view) {
  SvgFile file(request.file);
  const Values values = valuesOf(file, request);
  // `style` may go only after `valuesOf` has read the declarations from it.
  for (const char* name : {"style", "viewBox", "width", "height", "preserveAspectRatio"})
    file.svg.remove_attribute(name);
  forEachElement(file.svg, [&](pugi::xml_node element) { fillIn(file, element, values); });
  applyHouseLight(file.svg);
  keepWanted(file, request.part);

  std::ostringstream box;
  // The default of six digits would turn 1234.567 into 1234.57.
  box.precision(10);
  box << view.x << ' ' << view.y << ' ' << view.width << ' ' << view.height;
  file.svg.append_attribute("viewBox") = box.str().c_str();
  file.svg.append_attribute("preserveAspectRatio") = "none";
  std::ostringstream text;
  file.document.save(text, "", pugi::format_raw);
  return text.str();
}

std::vector<std::string> partsOf(const std::filesystem::path& path) {
  static const std::set<std::string_view> kShown{"g", "path", "use", "rect", "circle", "ellipse", "polygon"};
  const SvgFile file(path);
  std::vector<std::string> parts;
  forEachElement(file.svg, [&](pugi::xml_node element) {
    // Children of a `defs` at any depth count as well; gradients and the like among them are left
    // out by `kShown`.
    const bool outermost = element.parent() == file.svg || std::string_view(element.parent().name()) == "defs";
    if (outermost && kShown.contains(element.name()) && element.attribute("id")) {
      parts.emplace_back(element.attribute("id").value());
    }
  });
  return parts;
}

}  // namespace ladle
