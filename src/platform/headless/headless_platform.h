#pragma once

#include "platform/chance.h"
#include "platform/common/curl_network.h"
#include "platform/common/disk.h"
#include "platform/common/disk_files.h"
#include "platform/common/disk_stores.h"
#include "platform/common/folder_save_dialog.h"
#include "platform/headless/recorded_audio.h"
#include "platform/headless/recorded_device.h"
#include "platform/headless/recorded_log.h"
#include "platform/headless/virtual_clock.h"
#include "platform/input.h"
#include "platform/native_services.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace ladle {

struct HeadlessOptions {
  std::filesystem::path dataFolder;  ///< empty: a temporary folder that goes with the platform
  std::uint64_t seed = 1;
  std::string language = "en";
  int screenWidth = kStageWidth;
  int screenHeight = kStageHeight;
  Settings settings;
  std::filesystem::path assetFolder;  ///< empty: the game's own
  std::optional<std::string> externalFolder;
  Millis wallTime = 1'767'268'800'000;  ///< at the start: noon on 1 January 2026
  bool rasteriseInBackground = false;   ///< as a window does; a test that reads the screen wants it whole
};

/// A machine without window or sound device, for tests and tools. Stores, files and requests are real; time is virtual,
/// chance is seeded, and what would reach the player or the system is recorded. Pictures are saved in the data folder.
class HeadlessPlatform final : public Platform {
 public:
  explicit HeadlessPlatform(HeadlessOptions options = {});

  const Settings& settings() const override { return options_.settings; }
  const std::filesystem::path& assetFolder() const override { return options_.assetFolder; }
  const std::filesystem::path& dataFolder() const { return options_.dataFolder; }

  VirtualClock& clock() override { return clock_; }
  Chance& chance() override { return chance_; }
  RecordedLog& log() override { return log_; }
  RecordedAudio& audio() override { return audio_; }
  RecordedDevice& device() override { return device_; }
  DiskStores& stores() override { return stores_; }
  DiskFiles& files() override { return files_; }
  FolderSaveDialog& saveDialog() override { return saveDialog_; }
  CurlNetwork& network() override { return network_; }
  NativeServices& native() override { return native_; }
  bool rasterisesInBackground() const override { return options_.rasteriseInBackground; }

  /// Moves the clock on by a frame, delivers the answers that have come, and writes the stores that are due.
  void advanceFrame();

 private:
  std::optional<TemporaryFolder> scratch_;
  HeadlessOptions options_;
  VirtualClock clock_;
  Chance chance_;
  RecordedLog log_;
  RecordedAudio audio_;
  RecordedDevice device_;
  DiskStores stores_;
  DiskFiles files_;
  FolderSaveDialog saveDialog_;
  CurlNetwork network_;
  NativeServices native_;
};

}  // namespace ladle
