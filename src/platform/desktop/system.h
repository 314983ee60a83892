#pragma once

#include <filesystem>
#include <string>

#include "platform/settings.h"

namespace ladle {

/// The game's folder under the XDG data folder.
std::filesystem::path defaultDataFolder();
/// The player's pictures folder; `fallback` where there is none.
std::filesystem::path picturesFolder(const std::filesystem::path& fallback);
/// As "en" or "pt-BR".
std::string systemLanguage();
/// Whether some connection could lead to the servers: a link that is up, or a server on this machine.
bool hasLink(const Settings& settings);

}  // namespace ladle
