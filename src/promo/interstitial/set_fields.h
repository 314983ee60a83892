#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ladle::set_fields {

/// Whether a field holds something other than null.
bool present(const nlohmann::json& record, std::string_view key);

/// A finite number within [low, high], or a text that reads whole as one. Nothing for anything else, an absent field
/// included: the server's numbers come as either, and a value out of range is as faulty as a word.
std::optional<double> number(const nlohmann::json& value, double low, double high);
std::optional<double> number(const nlohmann::json& record, std::string_view key, double low, double high);

/// A text of at most `most` bytes.
std::optional<std::string> text(const nlohmann::json& record, std::string_view key, std::size_t most);

/// A boolean, or a number read as one.
std::optional<bool> flag(const nlohmann::json& record, std::string_view key);

/// A colour as a number 0xRRGGBB, or as a text "0xRRGGBB", "#RRGGBB" or "RRGGBB".
std::optional<unsigned> colour(const nlohmann::json& record, std::string_view key);

/// Reads an optional field into `into` when it is there. False when it is there and wrong, which makes its record
/// faulty; a field left out keeps what `into` held.
bool readInto(const nlohmann::json& record, std::string_view key, double low, double high, double& into);
bool readInto(const nlohmann::json& record, std::string_view key, std::size_t most, std::string& into);
bool readInto(const nlohmann::json& record, std::string_view key, bool& into);
bool readColourInto(const nlohmann::json& record, std::string_view key, unsigned& into);

}  // namespace ladle::set_fields
