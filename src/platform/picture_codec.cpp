/*
 * Turns JPEG and PNG bytes into pictures and back. In memory a pixel's colours are already
 * multiplied by its alpha, while PNG stores them unmultiplied and JPEG has no alpha, so the PNG
 * paths and the JPEG encoder convert on the way. Decoding picks a codec by the first bytes, reads
 * the header, checks the size and only then allocates the pixels. A failed decode gives an empty
 * optional, a failed encode an empty string.
 */
#include "platform/picture_codec.h"

#include <png.h>
#include <turbojpeg.h>

#include <bit>
#include <memory>

namespace ladle {
namespace {

static_assert(std::endian::native == std::endian::little, "0xAARRGGBB is handed to the codecs as the bytes B, G, R, A");

// A server's picture may not take more than 32 MiB.
constexpr std::int64_t kLongestSide = 8192;
// At four bytes a pixel this makes the 32 MiB, so a picture 8192 wide may be at most 1024 high.
constexpr std::int64_t kMostPixels = 8 << 20;

bool isSensibleSize(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide && width * height <= kMostPixels;
}

/// Replaces red, green and blue by `change(channel, alpha)` in the pixels that are not opaque.
template <typename Change>
Picture withChannels(Picture picture, Change change) {
  for (std::uint32_t& pixel : picture.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    // Skipping these loses nothing: at alpha 255 each of the three changes below returns the
    // channel as it was.
    if (alpha == 255) continue;
    std::uint32_t changed = alpha << 24;
    // The cap keeps a channel from spilling into its neighbour: `straight(200, 100)` gives 510,
    // which is stored as 255.
    for (const int shift : {0, 8, 16}) changed |= std::min(255u, change(pixel >> shift & 0xff, alpha)) << shift;
    pixel = changed;
  }
  return picture;
}

// Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. `straight` makes 199
// of that, so a round trip can lose a step.
std::uint32_t premultiplied(std::uint32_t channel, std::uint32_t alpha) { return (channel * alpha + 127) / 255; }
std::uint32_t straight(std::uint32_t channel, std::uint32_t alpha) {
  return alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha;
}
// The colour is multiplied already, so only white's share is added: 100 at alpha 128 becomes 227.
std::uint32_t onWhite(std::uint32_t channel, std::uint32_t alpha) { return channel + 255 - alpha; }

using JpegCodec = std::unique_ptr<void, decltype(&tjDestroy)>;

std::optional<Picture> decodeJpeg(std::string_view bytes) {
  const JpegCodec codec(tjInitDecompress(), tjDestroy);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  int width = 0, height = 0, sampling = 0, colours = 0;
  if (tjDecompressHeader3(codec.get(), data, bytes.size(), &width, &height, &sampling, &colours) != 0 ||
      !isSensibleSize(width, height)) {
    return std::nullopt;
  }
  Picture picture(width, height);
  if (tjDecompress2(codec.get(), data, bytes.size(), reinterpret_cast<unsigned char*>(picture.pixels.data()), width, 0,
                    height, TJPF_BGRA, TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0) {
    return std::nullopt;
  }
  return picture;
}

std::optional<Picture> decodePng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, png_image_free);
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ||
      !isSensibleSize(image.width, image.height)) {
    return std::nullopt;
  }
  // Set after the header is read, since that step fills in the file's own format; libpng then
  // converts to this one.
  image.format = PNG_FORMAT_BGRA;
  Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) return std::nullopt;
  return withChannels(std::move(picture), premultiplied);
}

}  // namespace

std::string encodeJpeg(const Picture& picture, int quality) {
  if (picture.empty()) return {};
  const Picture flat = withChannels(picture, onWhite);
  const JpegCodec codec(tjInitCompress(), tjDestroy);
  // Room for the worst case, because TJFLAG_NOREALLOC forbids the codec to replace a buffer that
  // belongs to the string. The call then lowers `size` to the bytes written.
  unsigned long size = tjBufSize(flat.width, flat.height, TJSAMP_444);
  std::string bytes(size, '\0');
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());
  if (tjCompress2(codec.get(), reinterpret_cast<const unsigned char*>(flat.pixels.data()), flat.width, 0, flat.height,
                  TJPF_BGRX, &out, &size, TJSAMP_444, quality, TJFLAG_NOREALLOC) != 0) {
    return {};
  }
  return bytes.substr(0, size);
}

std::string encodePng(const Picture& picture) {
  if (picture.empty()) return {};
  const Picture plain = withChannels(picture, straight);
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(plain.width),
                  .height = static_cast<png_uint_32>(plain.height),
                  .format = PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, plain.pixels.data(), 0, nullptr)) return {};
  return bytes.substr(0, size);
}

std::optional<Picture> decodePicture(std::string_view bytes) {
  if (bytes.starts_with("\xff\xd8")) return decodeJpeg(bytes);
  if (bytes.starts_with("\x89PNG")) return decodePng(bytes);
  return std::nullopt;
}

}  // namespace ladle
