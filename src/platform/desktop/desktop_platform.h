#pragma once

#include "platform/chance.h"
#include "platform/common/curl_network.h"
#include "platform/common/disk_files.h"
#include "platform/common/disk_stores.h"
#include "platform/desktop/desktop_input.h"
#include "platform/desktop/desktop_save_dialog.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/speaker.h"
#include "platform/native_services.h"
#include "platform/platform.h"

namespace ladle {

struct DesktopOptions {
  bool windowed = false;
  bool verbose = false;
  std::filesystem::path dataFolder;
  Settings settings;
};

/// A Linux desktop, through SDL. Throws when there is no window to be had.
class DesktopPlatform final : public Platform {
 public:
  explicit DesktopPlatform(DesktopOptions options);

  const Settings& settings() const override { return options_.settings; }
  const std::filesystem::path& assetFolder() const override { return assetFolder_; }
  Clock& clock() override { return clock_; }
  Chance& chance() override { return chance_; }
  Log& log() override { return log_; }
  Audio& audio() override { return mixer_; }
  Device& device() override { return device_; }
  Stores& stores() override { return stores_; }
  Files& files() override { return files_; }
  SaveDialog& saveDialog() override { return saveDialog_; }
  Network& network() override { return network_; }
  NativeServices& native() override { return native_; }
  bool rasterisesInBackground() const override { return true; }

  VirtualSensor& virtualSensor() { return sensor_; }
  bool hasRealSensor(Movement movement) const { return input_.hasRealSensor(movement); }

  /// Returns when the program exits or the window is closed.
  void run(Program& program);
  /// Plays this many frames in real time, or fewer if the program exits; for a test that plays in a real window.
  void runFrames(Program& program, int frames);
  /// Where the window lies on the screen, in the screen's pixels.
  SDL_Rect screenArea() const { return window_.onScreen(); }

 private:
  /// Waits for and handles what the system sends, and runs a frame when one is due. True when one ran.
  bool pump(Program& program);
  void handle(const SDL_Event& event, Program& program);
  void setActive(bool active, Program& program);
  void frame(Program& program);

  DesktopOptions options_;
  std::filesystem::path assetFolder_;
  SystemClock clock_;
  Chance chance_;
  ConsoleLog log_;
  Window window_;
  VirtualSensor sensor_;
  DesktopInput input_;
  Mixer mixer_;
  Speaker speaker_;
  DesktopDevice device_;
  DiskStores stores_;
  DiskFiles files_;
  DesktopSaveDialog saveDialog_;
  CurlNetwork network_;
  NativeServices native_;
  bool active_ = true;
  Millis nextLinkCheck_ = 0;
  double nextFrame_ = 0;  ///< on the clock, in milliseconds
};

}  // namespace ladle
