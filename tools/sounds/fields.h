#pragma once

#include <yaml-cpp/yaml.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "sounds/curve.h"

namespace ladle::sounds {

/// The keys of one recipe or layer. It remembers which were asked for, so that a misspelt key is an error.
class Fields {
 public:
  explicit Fields(const YAML::Node& map) : map_(map) {}

  bool has(const std::string& key) const { return map_[key].IsDefined(); }
  bool hasList(const std::string& key) const { return has(key) && map_[key].IsSequence(); }

  double number(const std::string& key) { return take(key).as<double>(); }
  double number(const std::string& key, double fallback) { return has(key) ? number(key) : fallback; }
  std::string text(const std::string& key) { return take(key).as<std::string>(); }
  std::string text(const std::string& key, const std::string& fallback) { return has(key) ? text(key) : fallback; }

  /// A list of one or more numbers; a lone number counts as a list.
  std::vector<double> numbers(const std::string& key);
  std::vector<double> numbers(const std::string& key, const std::vector<double>& fallback) {
    return has(key) ? numbers(key) : fallback;
  }
  Curve curve(const std::string& key) { return {numbers(key)}; }
  Curve curve(const std::string& key, double fallback) { return {numbers(key, {fallback})}; }

  /// The maps listed under a key.
  std::vector<Fields> list(const std::string& key);

  /// Throws when there is a key that nothing has asked for.
  void rejectUnknownKeys() const;

 private:
  YAML::Node take(const std::string& key);
  std::runtime_error fault(const std::string& what) const;

  const YAML::Node map_;
  std::set<std::string> taken_;
};

/// The entry of a table that a recipe names; `kind` words the error when there is none.
template <typename Key, typename Value>
const Value& lookUp(const std::map<Key, Value>& table, const Key& name, const std::string& kind) {
  const auto found = table.find(name);
  if (found == table.end()) throw std::runtime_error("unknown " + kind + " '" + name + "'");
  return found->second;
}

}  // namespace ladle::sounds
