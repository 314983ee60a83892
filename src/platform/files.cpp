/*
 * Stores a text as a two-byte length followed by its bytes, on top of the raw reads and writes
 * that a derived class supplies. Both ways of writing share stringFile, so neither hands on a text
 * whose length does not fit.
 */
#include "platform/files.h"

#include <utility>

namespace ladle {
namespace {

constexpr std::size_t kLengthBytes = 2;
constexpr std::size_t kLongestString = 0xffff;

/// The bytes of a text file, or nothing for a text too long to be one.
std::optional<std::string> stringFile(std::string_view text) {
  if (text.size() > kLongestString) return std::nullopt;
  // High byte first: a text of 300 bytes starts with 0x01 0x2c.
  std::string bytes{static_cast<char>(text.size() >> 8), static_cast<char>(text.size() & 0xff)};
  return bytes.append(text);
}

}  // namespace

std::optional<std::string> Files::readString(Folder folder, std::string_view path) const {
  const auto bytes = read(folder, path);
  if (!bytes || bytes->size() < kLengthBytes) return std::nullopt;
  // Without the unsigned casts a byte from 0x80 up could turn negative and spoil the length.
  const std::size_t length = static_cast<unsigned char>((*bytes)[0]) << 8 | static_cast<unsigned char>((*bytes)[1]);
  // Bytes beyond the stated length are ignored.
  if (bytes->size() < kLengthBytes + length) return std::nullopt;
  return bytes->substr(kLengthBytes, length);
}

bool Files::writeString(Folder folder, std::string_view path, std::string_view text) {
  const auto bytes = stringFile(text);
  return bytes && write(folder, path, *bytes);
}

bool Files::writeStringBehind(Folder folder, std::string_view path, std::string_view text) {
  auto bytes = stringFile(text);
  if (bytes) writeBehind(folder, path, std::move(*bytes));
  // True means handed over; a later failure to write does not show here.
  return bytes.has_value();
}

}  // namespace ladle
