/*
 * Puts together a platform whose time moves when advanceFrame is called. The caller ticks and
 * draws the program itself, as nothing here does.
 */
#include "platform/headless/headless_platform.h"

#include "platform/asset_folder.h"
#include "platform/common/descriptor.h"

namespace ladle {
namespace {

// Fills in the folders left empty. The temporary one is made just when needed and put in the
// caller's scratch, which must already be constructed: the class therefore declares scratch_
// before options_, and so also removes it after the stores and files that use it.
HeadlessOptions withFolders(HeadlessOptions options, std::optional<TemporaryFolder>& scratch) {
  if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().path();
  if (options.assetFolder.empty()) options.assetFolder = defaultAssetFolder();
  return options;
}

DeviceInfo describe(const HeadlessOptions& options) {
  DeviceInfo info = describeApplication();
  info.language = options.language;
  info.screenWidth = options.screenWidth;
  info.screenHeight = options.screenHeight;
  return info;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : options_(withFolders(std::move(options), scratch_)),
      clock_(options_.wallTime),
      chance_(options_.seed),
      audio_(options_.assetFolder, clock_, log_),
      device_(describe(options_)),
      stores_(options_.dataFolder / "stores", clock_, log_),
      files_(options_.dataFolder, log_, options_.externalFolder),
      saveDialog_(options_.dataFolder / "pictures", log_),
      network_(options_.settings) {}

void HeadlessPlatform::advanceFrame() {
  // The clock moves first, so that the stores are pumped at the new time.
  clock_.advanceFrame();
  network_.pump();
  saveDialog_.pump();
  stores_.pump();
}

}  // namespace ladle
