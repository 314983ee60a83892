/*
 * Reads values through take, which records each key, so rejectUnknownKeys belongs after the last
 * read.
 */
#include "sounds/fields.h"

namespace ladle::sounds {

std::vector<double> Fields::numbers(const std::string& key) {
  // A missing key also lands here, and number then throws for it.
  if (!hasList(key)) return {number(key)};
  auto values = take(key).as<std::vector<double>>();
  if (values.empty()) throw fault("'" + key + "' is empty");
  return values;
}

std::vector<Fields> Fields::list(const std::string& key) {
  std::vector<Fields> maps;
  // Each map keeps its own record of keys and needs its own rejectUnknownKeys.
  for (const YAML::Node& map : take(key)) maps.emplace_back(map);
  return maps;
}

void Fields::rejectUnknownKeys() const {
  for (const auto& entry : map_) {
    const auto key = entry.first.as<std::string>();
    if (!taken_.contains(key)) throw fault("'" + key + "' means nothing here");
  }
}

YAML::Node Fields::take(const std::string& key) {
  if (!has(key)) throw fault("'" + key + "' is missing");
  taken_.insert(key);
  return map_[key];
}

std::runtime_error Fields::fault(const std::string& what) const {
  // The parser counts lines from 0.
  return std::runtime_error("line " + std::to_string(map_.Mark().line + 1) + ": " + what);
}

}  // namespace ladle::sounds
