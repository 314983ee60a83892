#pragma once

#include <filesystem>

namespace ladle {

/// Where the running program's assets lie, in the build folder as well as after installing.
std::filesystem::path defaultAssetFolder();

}  // namespace ladle
