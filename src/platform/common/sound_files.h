#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/clock.h"

namespace ladle {

std::filesystem::path soundFile(const std::filesystem::path& assetFolder, std::string_view name);

/// How long an Ogg Vorbis file plays, found without decoding it. Nothing when it is missing or damaged.
std::optional<Millis> soundDuration(const std::filesystem::path& file);

}  // namespace ladle
