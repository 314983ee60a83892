#include "promo/storage_installed_games.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "display/runtime.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/stores.h"
#include "privacy/advert_consent.h"
#include "privacy/app_group.h"
#include "privacy/words.h"

namespace ladle {
namespace {

/// A shorter piece is no game's key.
constexpr std::size_t kShortestKey = 3;
constexpr std::array kSharedFolders{Folder::Documents, Folder::User};

std::string filePath() { return words(StorageInstalledGames::DIRECTORY, "/", StorageInstalledGames::FILE_NAME); }

Store& localStore() { return platform().stores().open(StorageInstalledGames::DIRECTORY); }

bool shared(Folder folder) { return folder != Folder::Storage; }

AppGroup* appGroup() {
  AppGroup* group = AppGroup::existing();
  return group && group->isEnabled() ? group : nullptr;
}

}  // namespace

StorageInstalledGames::StorageInstalledGames(std::string key) {
  loadStorageRights();
  externalWrite_ = supportExternalWrite();
  loadInstalledGames();
  installedGamesAddThis(key);
}

void StorageInstalledGames::log(std::string_view line) const {
  platform().log().note(words("[StorageInstalledGames] ", line));
}

void StorageInstalledGames::loadStorageRights() {
  if (appGroup()) enabledAppGroup_ = true;
  const AdvertConsent* rights = AdvertConsent::find();
  enabledWrite_ = rights && rights->createPersonalisedAdsSupported();
  enabledRead_ = rights && rights->selectPersonalisedAdsSupported();
  log(words("write ", enabledWrite_, " read ", enabledRead_, " app group ", enabledAppGroup_));
}

bool StorageInstalledGames::supportExternalWrite() {
  if (!enabledWrite_) return false;
  const std::string& maker = platform().device().info().manufacturer;
  if (maker.find("Mac") != std::string::npos || maker.find("iOS") != std::string::npos) return false;
  return platform().files().write(Folder::Documents, words(DIRECTORY, "/", PROBE_FILE), "");
}

std::string StorageInstalledGames::istalledGames() const {
  std::string joined;
  for (const std::string& key : list_) {
    if (!joined.empty()) joined += ',';
    joined += key;
  }
  return joined;
}

void StorageInstalledGames::loadInstalledGames() {
  if (!enabledRead_) return;
  list_.clear();
  listRead_ = true;
  if (enabledAppGroup_) {
    const std::optional<std::string> value = AppGroup::instance().getKeyValue(FILE_NAME_APP_GROUP);
    log(words("app group holds ", value.value_or("nothing")));
    return addFromString(value);
  }
  addFromString(loadStringFile(Folder::Storage));
  for (const Folder folder : kSharedFolders) addFromString(loadStringFile(folder));
  addFromString(localStore().text(STORE_FIELD));
}

void StorageInstalledGames::addFromString(const std::optional<std::string>& text) {
  if (!text || text->empty()) return;
  std::vector<std::string> pieces;
  for (const auto piece : std::views::split(*text, ',')) pieces.emplace_back(piece.begin(), piece.end());
  for (const std::string& piece : std::views::reverse(pieces)) {
    if (piece.size() >= kShortestKey && std::ranges::find(list_, piece) == list_.end()) list_.push_back(piece);
  }
}

void StorageInstalledGames::installedGamesAddThis(std::string_view key) {
  if (!enabledWrite_ || std::ranges::find(list_, key) != list_.end()) return;
  list_.emplace_back(key);
  saveInstalledGames();
}

void StorageInstalledGames::installedGamesRemoveThis(std::string_view key) {
  if (!enabledWrite_) return;
  const auto found = std::ranges::find(list_, key);
  if (found == list_.end()) return;
  list_.erase(found);
  saveInstalledGames();
}

void StorageInstalledGames::saveInstalledGames() {
  if (!enabledWrite_) return;
  if (!listRead_) return log("the shared list was not read, and is left as it is");
  const std::string joined = istalledGames();
  if (enabledAppGroup_) {
    const bool stored = AppGroup::instance().setKeyValue(FILE_NAME_APP_GROUP, joined);
    return log(words("saved in the app group: ", stored));
  }
  log("saved in the files and the local store");
  saveStringFile(Folder::Storage, joined);
  for (const Folder folder : kSharedFolders) saveStringFile(folder, joined);
  Store& store = localStore();
  store.setText(STORE_FIELD, joined);
  // Handed to the disk at once; the store logs a refusal and tries again.
  store.save();
}

std::optional<std::string> StorageInstalledGames::loadStringFile(Folder folder) const {
  if (!enabledRead_) return std::string();
  if (shared(folder) && !externalWrite_) return std::nullopt;
  Files& files = platform().files();
  if (!files.exists(folder, filePath())) return std::string();
  return files.readString(folder, filePath());
}

void StorageInstalledGames::saveStringFile(Folder folder, std::string_view text) {
  if (!enabledWrite_ || (shared(folder) && !externalWrite_)) return;
  if (!platform().files().writeStringBehind(folder, filePath(), text)) log(words("too long to write: ", filePath()));
}

}  // namespace ladle
