#include "platform/common/sound_files.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace ladle {
namespace {

// An Ogg page begins with its capture pattern, and carries at fixed places the number of samples played by its end
// (the granule position) and the sizes of its segments. The first page holds the stream's identification header.
constexpr std::array<char, 4> kCapture{'O', 'g', 'g', 'S'};
constexpr std::size_t kGranuleAt = 6;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kPageHeader = 27;
constexpr std::size_t kRateInIdentification = 12;  // after the packet type, "vorbis", the version and channel count
constexpr std::string_view kIdentification = "\x01vorbis";
constexpr std::streamoff kFirstPageWithin = 512;
/// The last page is at most this far from the end of the file.
constexpr std::streamoff kLastPageWithin = 65307;

std::uint64_t littleEndian(const char* bytes, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

std::vector<char> readAt(std::ifstream& in, std::streamoff from, std::streamoff count) {
  std::vector<char> bytes(static_cast<std::size_t>(count));
  in.seekg(from);
  in.read(bytes.data(), count);
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

bool capturedAt(const std::vector<char>& bytes, std::size_t at) {
  return at + kPageHeader <= bytes.size() && std::memcmp(&bytes[at], kCapture.data(), kCapture.size()) == 0;
}

}  // namespace

std::filesystem::path soundFile(const std::filesystem::path& assetFolder, std::string_view name) {
  return assetFolder / "sounds" / (std::string(name) + ".ogg");
}

std::optional<Millis> soundDuration(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();

  const std::vector<char> first = readAt(in, 0, std::min(size, kFirstPageWithin));
  if (!capturedAt(first, 0)) return std::nullopt;
  const std::size_t payload = kPageHeader + static_cast<unsigned char>(first[kSegmentCountAt]);
  if (payload + kRateInIdentification + 4 > first.size() ||
      std::string_view(&first[payload], kIdentification.size()) != kIdentification) {
    return std::nullopt;
  }
  const auto rate = littleEndian(&first[payload + kRateInIdentification], 4);
  if (rate == 0) return std::nullopt;

  const std::streamoff tailFrom = std::max<std::streamoff>(0, size - kLastPageWithin);
  const std::vector<char> tail = readAt(in, tailFrom, size - tailFrom);
  for (std::size_t at = tail.size() < kPageHeader ? 0 : tail.size() - kPageHeader + 1; at-- > 0;) {
    if (!capturedAt(tail, at)) continue;
    const auto granule = static_cast<std::int64_t>(littleEndian(&tail[at + kGranuleAt], 8));
    if (granule <= 0) continue;  // a page on which no packet ends, or one of the headers
    return std::llround(1000.0 * static_cast<double>(granule) / static_cast<double>(rate));
  }
  return std::nullopt;
}

}  // namespace ladle
