#pragma once

#include <filesystem>

#include "platform/common/write_behind.h"
#include "platform/files.h"
#include "platform/log.h"

namespace ladle {

/// Keeps all three folders inside the data folder, so that the game never litters a home folder. Every other call
/// first waits for the writes handed behind, so that the folders read as if those had been written at once.
class DiskFiles final : public Files {
 public:
  DiskFiles(std::filesystem::path dataFolder, Log& log, std::optional<std::string> externalFolder = {});
  /// Writes all that was handed behind.
  ~DiskFiles() override;
  DiskFiles(const DiskFiles&) = delete;
  DiskFiles& operator=(const DiskFiles&) = delete;

  std::optional<std::string> read(Folder folder, std::string_view path) const override;
  bool write(Folder folder, std::string_view path, std::string_view bytes) override;
  void writeBehind(Folder folder, std::string_view path, std::string bytes) override;
  bool exists(Folder folder, std::string_view path) const override;
  bool remove(Folder folder, std::string_view path) override;
  std::vector<std::string> list(Folder folder, std::string_view path) const override;
  std::optional<std::string> externalFolder() const override { return externalFolder_; }
  bool folderExists(std::string_view absolutePath) const override;

 private:
  std::optional<std::filesystem::path> locate(Folder folder, std::string_view path) const;
  /// Waits for the writes handed behind, and logs those that failed.
  void settle() const;

  std::filesystem::path dataFolder_;
  Log& log_;
  std::optional<std::string> externalFolder_;
  mutable WriteBehind writer_;
};

}  // namespace ladle
