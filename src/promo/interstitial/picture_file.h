#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/picture.h"

namespace ladle::picture_file {

/// The file a downloaded picture is kept in: its address with every ":" as "@", "/" as "#" and "." as "$", so that
/// the name holds no folder. Nothing for a name too long for a disk.
std::optional<std::string> convertUrl2File(std::string_view address);

/// JPEG at the best quality, or PNG for a picture with any see-through part, which a JPEG would make opaque: a frame
/// or a close button must keep its holes. Readers tell the two apart by their first bytes.
std::string encode(const Picture& picture);

}  // namespace ladle::picture_file
