/*
 * Sends pictures through the PNG and JPEG encoders and back through decodePicture, to check that
 * colours survive and that cut or oversized data gives no picture.
 */
#include "platform/picture_codec.h"

#include <gtest/gtest.h>

namespace ladle {
namespace {

TEST(PictureCodec, KeepsColoursAndTransparency) {
  const Picture glass(9, 5, 0x80800040);
  EXPECT_EQ(decodePicture(encodePng(glass)).value().pixels, glass.pixels);
  const std::uint32_t red = decodePicture(encodeJpeg(Picture(9, 5, 0xffff0000), 100)).value().at(8, 4);
  // JPEG is lossy even at quality 100, so the mask drops the low three bits of each colour: red
  // may be 0xf8 to 0xff, green and blue 0 to 7, while alpha must be exactly 0xff.
  EXPECT_EQ(red & 0xfff8f8f8, 0xfff80000);
}

TEST(PictureCodec, RefusesDamageAndAbsurdSizes) {
  for (const Picture& picture : {Picture(64, 64), Picture(9000, 1)}) {
    for (const std::string& bytes : {encodePng(picture), encodeJpeg(picture, 90)}) {
      // The 9000 by 1 picture encodes without trouble but must be refused on decoding, so only the
      // 64 by 64 one gives a value.
      EXPECT_EQ(decodePicture(bytes).has_value(), picture.width == 64);
      EXPECT_FALSE(decodePicture(bytes.substr(0, bytes.size() / 2)));
    }
  }
}

}  // namespace
}  // namespace ladle
