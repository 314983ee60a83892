/*
 * Reads YAML through libyaml into a tree of `Markup` values that remember file and line. The tree
 * is a full copy, so nothing of libyaml is needed once `read` returns. Values stay text until one
 * of the typed readers is called, which checks kind and form and throws an `AssetError` that names
 * the place.
 */
#include "display/library/markup.h"

#include <yaml.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace ladle {
namespace {

// Ties a C clean-up function to an object on the stack, so that it also runs when a fault throws.
template <class T>
using Finally = std::unique_ptr<T, void (*)(T*)>;

Markup converted(yaml_document_t& document, int index, const std::shared_ptr<const std::string>& file) {
  const yaml_node_t& node = *yaml_document_get_node(&document, index);
  // libyaml counts lines from 0, editors from 1. An alias leads to the node of its anchor, so it
  // is copied at each use and carries the anchor's line.
  Markup value{.where = {file, static_cast<int>(node.start_mark.line) + 1}};
  if (node.type == YAML_SCALAR_NODE) {
    value.text.assign(reinterpret_cast<const char*>(node.data.scalar.value), node.data.scalar.length);
  } else if (node.type == YAML_SEQUENCE_NODE) {
    value.kind = Markup::Kind::List;
    for (auto* item = node.data.sequence.items.start; item != node.data.sequence.items.top; ++item) {
      value.items.push_back(converted(document, *item, file));
    }
  } else {
    // The kind is set before the pairs are read because `find` below fails on anything but a map.
    value.kind = Markup::Kind::Map;
    for (auto* pair = node.data.mapping.pairs.start; pair != node.data.mapping.pairs.top; ++pair) {
      Markup key = converted(document, pair->key, file);
      // A key must be a single value and may appear once. The fault is reported at the second one.
      if (value.find(key.string())) key.where.fail("'" + key.text + "' is given twice");
      value.keys.push_back(std::move(key));
      value.items.push_back(converted(document, pair->value, file));
    }
  }
  return value;
}

}  // namespace

void Where::fail(const std::string& what) const {
  throw AssetError(file ? *file + ":" + std::to_string(line) + ": " + what : what);
}

Markup Markup::read(const std::filesystem::path& file, const std::string& shownName) {
  const auto name = std::make_shared<const std::string>(shownName);
  std::ostringstream content;
  content << std::ifstream(file).rdbuf();
  const std::string source = content.str();

  yaml_parser_t parser;
  yaml_parser_initialize(&parser);
  const Finally<yaml_parser_t> endParser(&parser, yaml_parser_delete);
  // The parser reads straight from `source` without copying it, so the string has to outlive the
  // parser.
  yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(source.data()), source.size());
  yaml_document_t document;
  if (!yaml_parser_load(&parser, &document)) {
    Where{name, static_cast<int>(parser.problem_mark.line) + 1}.fail(parser.problem ? parser.problem : "unreadable");
  }
  // Set up only after a successful load, as libyaml itself discards the document when loading
  // fails.
  const Finally<yaml_document_t> endDocument(&document, yaml_document_delete);
  // Nodes are numbered from 1 and the root is the first. An empty file becomes an empty map, so
  // callers can look for keys without a special case.
  return yaml_document_get_root_node(&document) ? converted(document, 1, name) : Markup{.kind = Kind::Map};
}

const std::string& Markup::string() const {
  if (!isScalar()) where.fail("expected a single value, found " + flattened());
  return text;
}

double Markup::number() const {
  double value = 0;
  const char* end = string().data() + text.size();
  // The number must take up the whole text: "12" passes, but "12px" stops at the p and fails.
  // `string` has already turned away lists and maps.
  if (text.empty() || std::from_chars(text.data(), end, value).ptr != end) {
    where.fail("expected a number, found '" + text + "'");
  }
  return value;
}

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int Markup::whole() const { return static_cast<int>(std::lround(number())); }

bool Markup::flag() const {
  // Anything but the two words has to be a number, so 0 is false, 2 is true and "yes" fails.
  if (string() == "true" || text == "false") return text == "true";
  return number() != 0;
}

Colour Markup::colour() const {
  const auto value = parseColour(string());
  if (!value) where.fail("expected a colour such as ff8800, found '" + text + "'");
  return *value;
}

Point Markup::point() const {
  if (isScalar()) return {number(), number()};
  if (list().size() != 2) where.fail("expected [x, y], found " + flattened());
  return {items[0].number(), items[1].number()};
}

const std::vector<Markup>& Markup::list() const {
  if (!isList()) where.fail("expected a list, found " + flattened());
  return items;
}

const Markup& Markup::map() const {
  if (!isMap()) where.fail("expected {key: value}, found " + flattened());
  return *this;
}

const Markup* Markup::find(std::string_view key) const {
  // The position among the keys is also the position of the value. The pointer returned is into
  // this map and lasts only while its items stay in place.
  const auto found = std::ranges::find(map().keys, key, &Markup::text);
  return found == keys.end() ? nullptr : &items[found - keys.begin()];
}

void Markup::allowKeys(std::initializer_list<std::string_view> lists) const {
  // Blanks around both the list and the key make only whole words match, so "ro" is not accepted
  // for `rot`.
  std::string allowed = " ";
  for (const auto list : lists) allowed.append(list).append(" ");
  for (const Markup& key : map().keys) {
    if (allowed.find(" " + key.text + " ") == std::string::npos) {
      key.where.fail("unknown key '" + key.text + "'; known here:" + allowed);
    }
  }
}

// Nested values are written out too, as in "{x: 1, y: [2, 3]}", with keys in the order of the
// file. The library builds its storage keys from this.
std::string Markup::flattened() const {
  if (isScalar()) return text;
  std::string line = isMap() ? "{" : "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    line += (i > 0 ? ", " : "") + (isMap() ? keys[i].text + ": " : "") + items[i].flattened();
  }
  return line + (isMap() ? "}" : "]");
}

// Works on its own copy of the variables. Where both have a name, the map's value wins; names only
// in the variables stay.
Variables overlaid(Variables variables, const Markup& map) {
  for (std::size_t i = 0; i < map.map().keys.size(); ++i) variables[map.keys[i].text] = map.items[i];
  return variables;
}

}  // namespace ladle
