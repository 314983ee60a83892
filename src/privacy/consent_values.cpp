/*
 * Keeps the consent values as an ordered list of names and values, with each name's prefix
 * deciding the type. Values are converted when set and again when read, because setRaw and load
 * can store a value in another type. Saving writes a JSON array of pairs, which keeps the order,
 * and loading replaces the whole list. All writes pass through setRaw, which refuses names without
 * a known type and keeps one entry for each name.
 */
#include "privacy/consent_values.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/stores.h"

namespace ladle {
namespace {

enum class Type { None, Boolean, Text, Real, Integer };

Type typeOf(std::string_view name) {
  const std::string_view prefix = name.substr(0, name.find('_'));
  // Without an underscore the prefix is the whole name, so a plain "int" has no type.
  if (prefix.size() == name.size()) return Type::None;
  if (prefix == "bol") return Type::Boolean;
  if (prefix == "str") return Type::Text;
  if (prefix == "num") return Type::Real;
  if (prefix == "int") return Type::Integer;
  return Type::None;
}

/// Cut toward zero and wrapped at 32 bits; NaN and the infinities give 0.
double asInteger(double number) {
  if (!std::isfinite(number)) return 0;
  constexpr double kWrap = 4294967296.0;
  // 4294967295 becomes -1. A negative such as -1 is first raised to 4294967295, so that the
  // unsigned cast is defined, and comes back as -1.
  double wrapped = std::fmod(std::trunc(number), kWrap);
  if (wrapped < 0) wrapped += kWrap;
  return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped)));
}

ConsentValue converted(Type type, const ConsentValue& value) {
  // Past this check numberOf has a result, which the unguarded dereferences below rely on.
  if (isUnset(value)) return {};
  switch (type) {
    case Type::Boolean: {
      const auto number = numberOf(value);
      // A text is judged by being non-empty and not by its number, so "0" gives true.
      if (std::holds_alternative<std::string>(value)) return !std::get<std::string>(value).empty();
      return number && *number != 0 && !std::isnan(*number);
    }
    case Type::Text: return textOf(value);
    case Type::Real: return *numberOf(value);
    case Type::Integer: return asInteger(*numberOf(value));
    case Type::None: break;
  }
  return {};
}

nlohmann::json asJson(const ConsentValue& value) {
  if (const auto* yes = std::get_if<bool>(&value)) return *yes;
  if (const auto* number = std::get_if<double>(&value)) {
    if (std::isfinite(*number)) return *number;
    // JSON has no NaN or infinity, so these go out as an object holding the word, which fromJson
    // turns back into a number.
    return {{"number", shortestDecimal(*number)}};
  }
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return nullptr;
}

ConsentValue fromJson(const nlohmann::json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_object() && json.contains("number") && json["number"].is_string()) {
    return parseNumber(json["number"].get<std::string>());
  }
  // JSON null lands here and restores an explicitly unset entry; other shapes also become unset.
  return {};
}

}  // namespace

bool ConsentValues::typed(std::string_view name) { return typeOf(name) != Type::None; }

ConsentValue ConsentValues::get(std::string_view name) const {
  const Type type = typeOf(name);
  const ConsentValue* value = find(name);
  if (type == Type::None || !value) return {};
  // A raw text "12" under an int_ name is read as the number 12, though entries() still shows the
  // text.
  return converted(type, *value);
}

void ConsentValues::set(std::string_view name, const ConsentValue& value) {
  const Type type = typeOf(name);
  if (type == Type::None) return;
  const bool null =
      isUnset(value) || (std::holds_alternative<std::string>(value) && std::get<std::string>(value) == "null");
  // An unset value still makes an entry, so has() is true for it.
  setRaw(name, null ? ConsentValue{} : converted(type, value));
}

void ConsentValues::setRaw(std::string_view name, ConsentValue value) {
  if (!typed(name)) return;
  // A known name is overwritten where it stands, which keeps the order of first writing.
  if (ConsentValue* known = find(name)) {
    *known = std::move(value);
  } else {
    entries_.emplace_back(std::string(name), std::move(value));
  }
}

bool ConsentValues::has(std::string_view name) const { return find(name) != nullptr; }

ConsentValue* ConsentValues::find(std::string_view name) {
  for (auto& [known, value] : entries_) {
    if (known == name) return &value;
  }
  return nullptr;
}

const ConsentValue* ConsentValues::find(std::string_view name) const {
  // The cast is sound because the other overload changes nothing, and the result is const again.
  return const_cast<ConsentValues*>(this)->find(name);
}

void ConsentValues::save(Store& store, std::string_view key) const {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [name, value] : entries_) list.push_back({name, asJson(value)});
  store.set(key, list);
}

void ConsentValues::load(const Store& store, std::string_view key) {
  // Cleared before the store is read, so old values do not survive a missing or unusable list.
  entries_.clear();
  const nlohmann::json& list = store.get(key);
  if (!list.is_array()) return;
  for (const auto& entry : list) {
    // A malformed entry is skipped alone, and the rest of the list still loads.
    if (entry.is_array() && entry.size() == 2 && entry[0].is_string())
      setRaw(entry[0].get<std::string>(), fromJson(entry[1]));
  }
}

}  // namespace ladle
