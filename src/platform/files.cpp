#include "platform/files.h"

namespace ladle {
namespace {

constexpr std::size_t kLengthBytes = 2;
constexpr std::size_t kLongestString = 0xffff;

}  // namespace

std::optional<std::string> Files::readString(Folder folder, std::string_view path) const {
  const auto bytes = read(folder, path);
  if (!bytes || bytes->size() < kLengthBytes) return std::nullopt;
  const std::size_t length = static_cast<unsigned char>((*bytes)[0]) << 8 | static_cast<unsigned char>((*bytes)[1]);
  if (bytes->size() < kLengthBytes + length) return std::nullopt;
  return bytes->substr(kLengthBytes, length);
}

bool Files::writeString(Folder folder, std::string_view path, std::string_view text) {
  if (text.size() > kLongestString) return false;
  std::string bytes{static_cast<char>(text.size() >> 8), static_cast<char>(text.size() & 0xff)};
  return write(folder, path, bytes.append(text));
}

}  // namespace ladle
