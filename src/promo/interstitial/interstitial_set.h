#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ladle::interstitial_set {

/// The set as it is kept: only its games that can be shown, each with only its usable creatives. Nothing when no game
/// is left or the template is faulty, so that a faulty game costs only itself and a faulty set only itself.
std::optional<nlohmann::json> accepted(const nlohmann::json& set);

/// The set kept in the cache file, from the file's text; nothing for a file that is missing, damaged or not a set.
std::optional<nlohmann::json> fromStoredText(const std::optional<std::string>& text);

/// The address of the game's creative made for the screen shape nearest this one.
std::string creativeFor(const nlohmann::json& game, int screenRatio);

}  // namespace ladle::interstitial_set
