#pragma once

#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"

namespace ladle {

/// Keeps all three folders inside the data folder, so that the game never litters a home folder.
class DiskFiles final : public Files {
 public:
  DiskFiles(std::filesystem::path dataFolder, Log& log, std::optional<std::string> externalFolder = {});

  std::optional<std::string> read(Folder folder, std::string_view path) const override;
  bool write(Folder folder, std::string_view path, std::string_view bytes) override;
  bool exists(Folder folder, std::string_view path) const override;
  bool remove(Folder folder, std::string_view path) override;
  std::vector<std::string> list(Folder folder, std::string_view path) const override;
  std::optional<std::string> externalFolder() const override { return externalFolder_; }
  bool folderExists(std::string_view absolutePath) const override;

 private:
  std::optional<std::filesystem::path> locate(Folder folder, std::string_view path) const;

  std::filesystem::path dataFolder_;
  Log& log_;
  std::optional<std::string> externalFolder_;
};

}  // namespace ladle
