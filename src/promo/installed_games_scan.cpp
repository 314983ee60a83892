#include <map>
#include <ranges>
#include <vector>

#include "display/runtime.h"
#include "privacy/words.h"
#include "promo/storage_installed_games.h"

namespace ladle {
namespace {

std::vector<std::string> commaList(std::string_view text) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  for (const auto piece : std::views::split(text, ',')) pieces.emplace_back(piece.begin(), piece.end());
  return pieces;
}

/// An application id names one folder beside this game's; anything that could name another place is no id.
bool isPackageId(std::string_view id) {
  return !id.empty() && id != "." && id != ".." && id.find_first_of("/\\") == std::string_view::npos &&
         id.find('\0') == std::string_view::npos;
}

}  // namespace

void StorageInstalledGames::retrieveInstalledGamesFromExternalFilesDir(std::string_view ownKey,
                                                                       std::string_view applicationIds,
                                                                       std::string_view gameKeys) {
  if (!enabledWrite_ || !enabledRead_) return;
  const std::vector<std::string> ids = commaList(applicationIds);
  const std::vector<std::string> keys = commaList(gameKeys);
  // Game key to package id. Keys beyond the ids take no part; an id without a key names no game.
  std::map<std::string, std::string> packages;
  for (std::size_t i = 0; i < ids.size() && i < keys.size(); ++i) {
    if (isPackageId(ids[i])) {
      packages[keys[i]] = ids[i];
    } else {
      log(words("skipped the application id ", ids[i]));
    }
  }
  const auto own = packages.find(std::string(ownKey));
  if (own == packages.end()) return log("this game is not among the scanned ones");
  Files& files = platform().files();
  const std::optional<std::string> external = files.externalFolder();
  if (!external) return log("the device has no external files folder");
  const std::size_t at = external->find(own->second);
  if (at == std::string::npos) return log("the external files folder does not name this game");
  const std::string parent = external->substr(0, at);
  for (const auto& [key, package] : packages) {
    if (files.folderExists(parent + package)) installedGamesAddThis(key);
  }
}

}  // namespace ladle
