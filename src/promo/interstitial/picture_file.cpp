/*
 * Turns addresses into flat file names and chooses the format a picture is stored in.
 */
#include "promo/interstitial/picture_file.h"

#include <algorithm>

#include "platform/picture_codec.h"

namespace ladle::picture_file {
namespace {

constexpr std::size_t kLongestName = 255;
/// The encoder's scale runs from 1 to 100; the cache asks for its best.
constexpr int kBestQuality = 100;
constexpr std::uint32_t kOpaque = 0xff000000;

}  // namespace

std::optional<std::string> convertUrl2File(std::string_view address) {
  std::string name(address);
  std::ranges::replace(name, ':', '@');
  std::ranges::replace(name, '/', '#');
  std::ranges::replace(name, '.', '$');
  // Each replacement swaps one byte for one, so the limit applies equally to the address.
  if (name.empty() || name.size() > kLongestName) return std::nullopt;
  return name;
}

std::string encode(const Picture& picture) {
  // Opacity is the top byte, so a single pixel such as 0xfe123456 falls below the limit and makes
  // the whole picture a PNG.
  const bool opaque = std::ranges::all_of(picture.pixels, [](std::uint32_t pixel) { return pixel >= kOpaque; });
  return opaque ? encodeJpeg(picture, kBestQuality) : encodePng(picture);
}

}  // namespace ladle::picture_file
