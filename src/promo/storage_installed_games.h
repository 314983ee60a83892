#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace ladle {

/// The list of the maker's games installed on this device, which they all share. This game adds its own key when the
/// rights allow, merges what the others stored, and the front sends the list with its requests. The list lies in the
/// app-group store on Apple devices; elsewhere in a file in the documents and user folders, where those can be
/// written, and as this game's own copy in the same file in its private storage and in a local store.
class StorageInstalledGames {
 public:
  static constexpr std::string_view FILE_NAME = "installedGames.str";
  static constexpr std::string_view FILE_NAME_APP_GROUP = "installedGames";
  static constexpr std::string_view DIRECTORY = "halvorn/installedList";
  static constexpr std::string_view PROBE_FILE = "support.tss";
  static constexpr std::string_view STORE_FIELD = "list";

  /// Reads the rights, tests the shared folders, loads the list and adds the game's own key.
  explicit StorageInstalledGames(std::string key);

  /// Reads the rights and the app group again; neither reloads the list nor tests the folders.
  void loadStorageRights();
  /// The keys joined by ",".
  std::string istalledGames() const;
  bool enabledWrite() const { return enabledWrite_; }
  bool enabledRead() const { return enabledRead_; }
  bool externalWrite() const { return externalWrite_; }

  void installedGamesAddThis(std::string_view key);
  void installedGamesRemoveThis(std::string_view key);
  /// Adds the games whose external-data folders lie beside this game's: `applicationIds` and `gameKeys` are comma
  /// lists paired by position.
  void retrieveInstalledGamesFromExternalFilesDir(std::string_view ownKey, std::string_view applicationIds,
                                                  std::string_view gameKeys);

 private:
  bool supportExternalWrite();
  void loadInstalledGames();
  void addFromString(const std::optional<std::string>& text);
  void saveInstalledGames();
  std::optional<std::string> loadStringFile(Folder folder) const;
  void saveStringFile(Folder folder, std::string_view text);
  void log(std::string_view line) const;

  std::vector<std::string> list_;
  bool enabledWrite_ = false;
  bool enabledRead_ = false;
  bool enabledAppGroup_ = false;
  bool externalWrite_ = false;
  /// The shared list was read. A list that was not read holds only this game's part of it, and replacing the shared
  /// one with it would lose the other games' entries.
  bool listRead_ = false;
};

}  // namespace ladle
