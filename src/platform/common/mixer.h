#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "platform/audio.h"
#include "platform/log.h"

namespace ladle {

/// Mixes mono Ogg Vorbis sounds, decoding each as it plays: music costs no more memory or waiting than a click.
/// `mix` may be called from another thread.
class Mixer final : public Audio {
 public:
  static constexpr int kSampleRate = 44100;

  Mixer(std::filesystem::path assetFolder, Log& log);
  ~Mixer() override;

  bool preload(std::string_view name) override;
  Channel play(std::string_view name, int times = 1, double volume = 1) override;
  void stop(Channel channel) override;
  void setVolume(Channel channel, double volume) override;
  bool isPlaying(Channel channel) const override;

  /// Fills `samples` with what comes next.
  void mix(std::span<float> samples);

 private:
  struct Voice;

  std::unique_ptr<Voice> open(std::string_view name);

  std::filesystem::path assetFolder_;
  Log& log_;
  Channel lastChannel_ = kNoChannel;
  mutable std::mutex mutex_;  ///< guards the voices
  std::map<Channel, std::unique_ptr<Voice>> voices_;
};

}  // namespace ladle
