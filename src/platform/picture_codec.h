#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/picture.h"

namespace ladle {

/// Quality runs from 1 to 100. What is transparent comes out white. An empty picture gives no bytes.
std::string encodeJpeg(const Picture& picture, int quality);
std::string encodePng(const Picture& picture);

/// A JPEG or a PNG, told by its first bytes. Nothing for damaged data or a picture that claims an absurd size.
std::optional<Picture> decodePicture(std::string_view bytes);

}  // namespace ladle
