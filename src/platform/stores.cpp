/*
 * Typed access on top of the virtual `get` and `set`: the readers check the JSON type first and
 * give the fallback on a mismatch, so they do not throw for a value of the wrong kind.
 */
#include "platform/stores.h"

#include <nlohmann/json.hpp>

namespace ladle {

// A stored null counts as absent too.
bool Store::has(std::string_view key) const { return !get(key).is_null(); }

bool Store::flag(std::string_view key, bool fallback) const {
  const auto& value = get(key);
  return value.is_boolean() ? value.get<bool>() : fallback;
}

std::int64_t Store::number(std::string_view key, std::int64_t fallback) const {
  const auto& value = get(key);
  // Only integers count: a stored 3.0 is a floating-point number and gives the fallback.
  return value.is_number_integer() ? value.get<std::int64_t>() : fallback;
}

std::string Store::text(std::string_view key, std::string_view fallback) const {
  const auto& value = get(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Store::setFlag(std::string_view key, bool value) { set(key, value); }

void Store::setNumber(std::string_view key, std::int64_t value) { set(key, value); }

void Store::setText(std::string_view key, std::string_view value) { set(key, value); }

}  // namespace ladle
