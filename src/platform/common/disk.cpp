/*
 * Reads whole files, replaces files by way of a draft and a rename, picks free names and makes
 * temporary folders. Failures come back as values, save in the TemporaryFolder constructor, which
 * throws.
 */
#include "platform/common/disk.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace ladle {
namespace fs = std::filesystem;
namespace {

using OpenFile = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::error_code lastError() { return {errno, std::generic_category()}; }

std::error_code writeThrough(const fs::path& file, std::string_view bytes) {
  const OpenFile out(std::fopen(file.c_str(), "wbe"));
  // The flush empties the C library's buffer and fdatasync the kernel's; without both, the rename
  // could reach the disk before the bytes do.
  const bool written = out && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, out.get()) == 1) &&
                       std::fflush(out.get()) == 0 && fdatasync(fileno(out.get())) == 0;
  // The error is taken before `out` closes, so that fclose cannot overwrite errno.
  return written ? std::error_code() : lastError();
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file) {
  const OpenFile in(std::fopen(file.c_str(), "rbe"));
  if (!in) return std::nullopt;
  std::string bytes;
  char block[16384];
  while (const std::size_t count = std::fread(block, 1, sizeof block, in.get())) bytes.append(block, count);
  // fread gives 0 at the end and on an error alike; without this check a half-read file would pass
  // for a whole one.
  if (std::ferror(in.get())) return std::nullopt;
  return bytes;
}

std::error_code writeFileAtomically(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) return error;

  // The draft lies in the same folder because a rename cannot cross file systems. Process 412
  // drafts "a.json" as "a.json.412.part".
  const fs::path draft = fmt::format("{}.{}.part", file.string(), getpid());
  error = writeThrough(draft, bytes);
  if (!error) fs::rename(draft, file, error);
  if (std::error_code ignored; error) fs::remove(draft, ignored);
  return error;
}

fs::path freePath(const fs::path& folder, const fs::path& name) {
  fs::path path = folder / name.filename();
  std::error_code ignored;
  // symlink_status does not follow links, so a dangling link counts as taken too.
  for (int number = 2; fs::exists(fs::symlink_status(path, ignored)); ++number) {
    path = folder / fmt::format("{}-{}{}", name.stem().string(), number, name.extension().string());
  }
  return path;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "little-ladle-XXXXXX";
  if (!mkdtemp(pattern.data())) throw fs::filesystem_error("cannot make a temporary folder", pattern, lastError());
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace ladle
