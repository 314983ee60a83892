#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace ladle {

/// Makes no sound, but each one lasts as long as its file would. A name without a file is warned of once; it is still
/// recorded, and ends at once unless it loops for ever.
class RecordedAudio final : public Audio {
 public:
  RecordedAudio(std::filesystem::path assetFolder, const Clock& clock, Log& log);

  bool preload(std::string_view name) override { return duration(name).has_value(); }
  Channel play(std::string_view name, int times = 1, double volume = 1) override;
  void stop(Channel channel) override;
  void setVolume(Channel channel, double volume) override;
  bool isPlaying(Channel channel) const override;

  /// The names of what is playing now, oldest first.
  std::vector<std::string> playing() const;
  /// Likewise, without what is turned down to nothing.
  std::vector<std::string> audible() const;

  std::vector<std::string> played;   ///< the reader may clear both lists
  std::vector<std::string> stopped;  ///< cut short by `stop`

 private:
  struct Voice {
    std::string name;
    Millis end;
    double volume;
  };

  std::optional<Millis> duration(std::string_view name);

  std::filesystem::path assetFolder_;
  const Clock& clock_;
  Log& log_;
  std::map<std::string, std::optional<Millis>, std::less<>> durations_;
  std::map<Channel, Voice> voices_;
  Channel lastChannel_ = kNoChannel;
};

}  // namespace ladle
