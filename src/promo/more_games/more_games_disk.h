#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "promo/more_games/game_info.h"

namespace ladle {

/// The more-games list on disk, per game key: the list's keys, and an information file and an icon file per game.
/// Nothing is read or written without the storage right, which is asked at every call.
class MoreGamesDisk {
 public:
  /// Chooses the shared documents folder when a probe file can be made there.
  MoreGamesDisk(Files& files, std::string_view folder, std::string gameKey);

  /// The folder within the shared documents, rather than this application's own.
  bool external() const { return external_; }

  /// The stored keys in the server's order; empty when there is no list, or no right to read it.
  std::vector<std::string> readList() const;
  void writeList(const std::vector<std::string>& keys);
  std::optional<GameInfo> readInfo(std::string_view key) const;
  void writeInfo(const GameInfo& info);
  /// The icon's bytes; nothing for a missing or empty file.
  std::optional<std::string> readIcon(std::string_view key) const;
  void writeIcon(std::string_view key, std::string_view png);

 private:
  /// The folder of a game's files; nothing for a key that is not two integers.
  std::optional<std::string> gameFolder(std::string_view key) const;
  Folder where() const { return external_ ? Folder::Documents : Folder::Storage; }

  Files& files_;
  std::string folder_;
  std::string gameKey_;
  bool external_ = false;
};

/// Whether the player lets the game keep the list on the device.
bool moreGamesMayStore();

}  // namespace ladle
