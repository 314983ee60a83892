#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/application.h"
#include "platform/common/disk.h"
#include "support/on_display.h"
#include "support/player.h"

namespace ladle {
namespace {

constexpr int kCooking = 3;  ///< the step host's frame of the first cooking step

/// From the title into a dish, by the hints alone.
void cookADish(const std::filesystem::path& data) {
  Headless<Application> game(HeadlessOptions{.dataFolder = data});
  Player player(game.runner);
  player.playUntil([] { return Player::hostFrame() == kCooking; });
  player.wait(2 * kFramesPerSecond);  // long enough for the stores to reach the disk
}

/// Cuts every file in the folder short, with a stray byte at the end, as a disk that failed mid-write would.
void damageEveryFile(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  ASSERT_FALSE(files.empty()) << "the first start kept nothing";
  for (const auto& file : files) {
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    std::ofstream(file, std::ios::app) << '\xff';
  }
}

TEST(BadData, DamagedFilesOrAFolderThatCannotBeWrittenStillLetAChildCook) {
  const TemporaryFolder data;
  cookADish(data.path());
  damageEveryFile(data.path());
  cookADish(data.path());
  cookADish("/dev/null/data");
}

}  // namespace
}  // namespace ladle
