/*
 * Writes a test's files into a temporary folder, making parent folders first because an output
 * stream creates none, and offers that folder as the headless platform's asset folder.
 */
#include "support/on_display.h"

#include <fstream>

namespace ladle {

TestAssets::TestAssets(const std::map<std::string, std::string>& files) {
  for (const auto& [name, text] : files) {
    std::filesystem::create_directories((folder_.path() / name).parent_path());
    std::ofstream(folder_.path() / name) << text;
  }
}

HeadlessOptions TestAssets::options() const { return {.assetFolder = folder_.path()}; }

}  // namespace ladle
