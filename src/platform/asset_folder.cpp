/*
 * Finds the assets from the program's own path: /usr/bin/x gives /usr/share/little-ladle/assets.
 */
#include "platform/asset_folder.h"

namespace ladle {

std::filesystem::path defaultAssetFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/little-ladle/assets";
}

}  // namespace ladle
