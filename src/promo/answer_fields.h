#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ladle {

// Answers come from outside, so every field is read for what it must be: a field that is missing, of another type or
// too large gives nothing, and only the game or set that holds it is passed over.

/// An object's member, or null.
const nlohmann::json& member(const nlohmann::json& object, std::string_view key);
/// A whole number in the 32-bit range, also when it is sent as decimal text.
std::optional<int> wholeNumber(const nlohmann::json& value);
std::optional<int> intField(const nlohmann::json& object, std::string_view key);
std::optional<std::string> textField(const nlohmann::json& object, std::string_view key);
/// The text of a number or a text, as the answer gave it: what goes back to the server unchanged.
std::optional<std::string> verbatimField(const nlohmann::json& object, std::string_view key);
/// A list of the games of a set, or nothing when `games` is not a list.
const nlohmann::json* gamesOf(const nlohmann::json& set);

/// The text parsed as JSON, or null.
nlohmann::json parseAnswer(std::string_view text);

}  // namespace ladle
