/*
 * Reads single fields out of parsed JSON without failing on a wrong shape. The field readers start
 * from member(), which gives null for a missing key or a non-object; null then fails their type
 * tests, so absent and mistyped fields end alike.
 */
#include "promo/answer_fields.h"

#include <charconv>
#include <limits>

namespace ladle {

const nlohmann::json& member(const nlohmann::json& object, std::string_view key) {
  // Static, because the result is a reference and has to outlive the call. A found member is a
  // reference into object, which must stay alive while the result is used.
  static const nlohmann::json none;
  if (!object.is_object()) return none;
  const auto found = object.find(key);
  return found == object.end() ? none : *found;
}

std::optional<int> wholeNumber(const nlohmann::json& value) {
  using Limits = std::numeric_limits<int>;
  if (value.is_number_integer()) {
    // Unsigned values are tested apart, as one beyond the signed 64-bit range would wrap when read
    // as signed. 3000000000 gives nothing.
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
      return static_cast<int>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number < Limits::min() || number > Limits::max()) return std::nullopt;
    return static_cast<int>(number);
  }
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up: "12" and "-5" pass, while "12a", " 5" and "+5" give
    // nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
  }
  return std::nullopt;
}

std::optional<int> intField(const nlohmann::json& object, std::string_view key) {
  return wholeNumber(member(object, key));
}

std::optional<std::string> textField(const nlohmann::json& object, std::string_view key) {
  const auto& value = member(object, key);
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

std::optional<std::string> verbatimField(const nlohmann::json& object, std::string_view key) {
  const auto& value = member(object, key);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return value.dump();
  return std::nullopt;
}

const nlohmann::json* gamesOf(const nlohmann::json& set) {
  const auto& games = member(set, "games");
  return games.is_array() ? &games : nullptr;
}

nlohmann::json parseAnswer(std::string_view text) {
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a failed parse yields a discarded value; as null it can go through the
  // readers above.
  return parsed.is_discarded() ? nlohmann::json() : parsed;
}

}  // namespace ladle
