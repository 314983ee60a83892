#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace ladle {

std::optional<std::string> readFile(const std::filesystem::path& file);

/// Makes missing folders, writes beside the file and renames: after a crash the file is whole, old or new.
std::error_code writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// `name` in `folder`, or "name-2.ext", "name-3.ext"... when it is taken.
std::filesystem::path freePath(const std::filesystem::path& folder, const std::filesystem::path& name);

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace ladle
