#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "privacy/consent_value.h"

namespace ladle {

class Store;

/// The global consent values. A name's prefix gives its type (`bol_`, `str_`, `num_`, `int_`); names with any other
/// prefix are never kept. An entry may be set, explicitly unset, or absent: only the callback tells the last two apart.
class ConsentValues {
 public:
  using Entry = std::pair<std::string, ConsentValue>;

  /// Whether a name has one of the four types.
  static bool typed(std::string_view name);

  /// The value converted to the name's type; unset when absent, unset or untyped.
  ConsentValue get(std::string_view name) const;
  /// Converts to the name's type. "null", or no value, stores an explicit unset entry.
  void set(std::string_view name, const ConsentValue& value);
  /// Stores as given, for the two writers that keep a value unconverted.
  void setRaw(std::string_view name, ConsentValue value);
  bool has(std::string_view name) const;
  /// In the order in which they were first written.
  const std::vector<Entry>& entries() const { return entries_; }

  /// The map as a store keeps it under `level`, and back. A value that is not a list leaves the map empty.
  void save(Store& store, std::string_view key) const;
  void load(const Store& store, std::string_view key);

 private:
  ConsentValue* find(std::string_view name);
  const ConsentValue* find(std::string_view name) const;

  std::vector<Entry> entries_;
};

}  // namespace ladle
