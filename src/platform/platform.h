#pragma once

#include <filesystem>

namespace ladle {

class Audio;
class Chance;
class Clock;
class Device;
class Files;
class Log;
class Network;
class SaveDialog;
class Stores;
struct NativeServices;
struct Settings;

/// Everything the game asks of the machine it runs on.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual const Settings& settings() const = 0;
  virtual const std::filesystem::path& assetFolder() const = 0;

  virtual Clock& clock() = 0;
  virtual Chance& chance() = 0;
  virtual Log& log() = 0;
  virtual Audio& audio() = 0;
  virtual Device& device() = 0;
  virtual Stores& stores() = 0;
  virtual Files& files() = 0;
  virtual SaveDialog& saveDialog() = 0;
  virtual Network& network() = 0;
  virtual NativeServices& native() = 0;

  /// Whether new drawings may be rasterised behind the game's back, the screen showing the last frame meanwhile. A
  /// window does it, so that a new screen never stalls the game; a test that reads the screen wants it whole.
  virtual bool rasterisesInBackground() const { return false; }
};

}  // namespace ladle
