/*
 * Maps a folder and a relative path to a place under the data folder, and reads or changes it
 * there. Writes handed behind go to a writer with its own thread; the calls that look at or change
 * these folders directly settle that writer first, so they see its results. Failures end in the
 * log and in plain return values, not in exceptions from the file calls.
 */
#include "platform/common/disk_files.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/common/disk.h"

namespace ladle {
namespace fs = std::filesystem;
namespace {

const char* nameOf(Folder folder) {
  switch (folder) {
    case Folder::Documents: return "documents";
    case Folder::User: return "user";
    case Folder::Storage: break;
  }
  return "storage";
}

}  // namespace

DiskFiles::DiskFiles(fs::path dataFolder, Log& log, std::optional<std::string> externalFolder)
    : dataFolder_(std::move(dataFolder)), log_(log), externalFolder_(std::move(externalFolder)) {}

// The writer would finish its queue without this, but its failures would go unlogged.
DiskFiles::~DiskFiles() { settle(); }

void DiskFiles::settle() const {
  writer_.settle();
  // Taking the outcomes also clears them, so a failure is logged once.
  for (const auto& [file, error] : writer_.takeOutcomes()) {
    if (error) log_.warn(fmt::format("[Files] cannot write {}: {}", file.string(), error.message()));
  }
}

std::optional<fs::path> DiskFiles::locate(Folder folder, std::string_view path) const {
  const fs::path relative(path);
  // Joining an absolute path would discard the data folder, and a NUL would cut the name short
  // when the file is opened. Whole components are compared: "a..b" passes, while "a/../b" is
  // refused even though it would stay inside.
  if (relative.is_absolute() || path.find('\0') != std::string_view::npos ||
      std::find(relative.begin(), relative.end(), "..") != relative.end()) {
    log_.warn(fmt::format("[Files] refused a path that leaves its folder: {}", path));
    return std::nullopt;
  }
  return dataFolder_ / nameOf(folder) / relative;
}

std::optional<std::string> DiskFiles::read(Folder folder, std::string_view path) const {
  settle();
  const auto file = locate(folder, path);
  return file ? readFile(*file) : std::nullopt;
}

bool DiskFiles::write(Folder folder, std::string_view path, std::string_view bytes) {
  settle();
  const auto file = locate(folder, path);
  if (!file) return false;
  const std::error_code error = writeFileAtomically(*file, bytes);
  if (error) log_.warn(fmt::format("[Files] cannot write {}: {}", file->string(), error.message()));
  return !error;
}

// Does not settle, as waiting for earlier writes would defeat its purpose; a refused path is
// logged and its bytes are dropped.
void DiskFiles::writeBehind(Folder folder, std::string_view path, std::string bytes) {
  if (const auto file = locate(folder, path)) writer_.write(*file, std::move(bytes));
}

bool DiskFiles::exists(Folder folder, std::string_view path) const {
  settle();
  const auto file = locate(folder, path);
  std::error_code ignored;
  return file && fs::exists(*file, ignored);
}

bool DiskFiles::remove(Folder folder, std::string_view path) {
  settle();
  const auto file = locate(folder, path);
  std::error_code ignored;
  return file && fs::remove(*file, ignored);
}

std::vector<std::string> DiskFiles::list(Folder folder, std::string_view path) const {
  settle();
  std::vector<std::string> names;
  const auto place = locate(folder, path);
  if (!place) return names;
  std::error_code error;
  // A folder that is missing sets `error` and gives an empty list; an error halfway keeps the
  // names found so far.
  for (fs::directory_iterator entry(*place, error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  // Directory order is unspecified, so sorting makes the result repeatable.
  std::ranges::sort(names);
  return names;
}

bool DiskFiles::folderExists(std::string_view absolutePath) const {
  std::error_code ignored;
  return fs::is_directory(absolutePath, ignored);
}

}  // namespace ladle
