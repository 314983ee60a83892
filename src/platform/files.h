#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ladle {

enum class Folder {
  Storage,    ///< this application's own
  Documents,  ///< shared with the maker's other games
  User,       ///< likewise
};

/// Files by a relative path with "/" between its names. A path that would leave its folder is refused.
class Files {
 public:
  virtual ~Files() = default;

  virtual std::optional<std::string> read(Folder folder, std::string_view path) const = 0;
  /// Makes missing folders, and replaces the file whole or not at all. A failure is logged.
  virtual bool write(Folder folder, std::string_view path, std::string_view bytes) = 0;
  /// As `write`, but the disk is waited for behind the game, so that a frame never holds for it; what is read
  /// afterwards sees the new bytes. A failure is logged, for callers that would only have logged it.
  virtual void writeBehind(Folder folder, std::string_view path, std::string bytes) = 0;
  virtual bool exists(Folder folder, std::string_view path) const = 0;
  /// Removes a file or an empty folder.
  virtual bool remove(Folder folder, std::string_view path) = 0;
  /// The names within a subfolder, sorted.
  virtual std::vector<std::string> list(Folder folder, std::string_view path) const = 0;

  /// The absolute path of this application's external files, which holds its id. A desktop has none.
  virtual std::optional<std::string> externalFolder() const = 0;
  /// Whether there is a folder at an absolute path, such as another application's external folder.
  virtual bool folderExists(std::string_view absolutePath) const = 0;

  /// A text file is one string: its length in bytes as 16 bits, big-endian, then UTF-8. A cut-off file gives nothing.
  std::optional<std::string> readString(Folder folder, std::string_view path) const;
  /// False, with the file left as it was, also for a text of more than 65535 bytes.
  bool writeString(Folder folder, std::string_view path, std::string_view text);
  /// Likewise behind the game; false, with nothing handed, for a text of more than 65535 bytes.
  bool writeStringBehind(Folder folder, std::string_view path, std::string_view text);
};

}  // namespace ladle
