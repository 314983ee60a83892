/*
 * Plays sounds by keeping one open decoder per voice and summing their output when `mix` asks for
 * samples. `play` adds a voice under a new channel number, and `mix` drops it once it has run out.
 * Both sides share the voice map under one mutex, so work done while holding it can delay the
 * audio.
 */
#include "platform/common/mixer.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "platform/common/sound_files.h"

namespace ladle {

constexpr std::size_t kMostVoices = 48;

struct Mixer::Voice {
  ~Voice() { ov_clear(&file); }

  /// False once the sound is over.
  bool addTo(std::span<float> samples) {
    while (!samples.empty()) {
      float** channels = nullptr;
      // May give fewer samples than asked for, hence the loop. Only the first channel is used.
      const long count = ov_read_float(&file, &channels, static_cast<int>(samples.size()), nullptr);
      // A negative count is a decoding error and ends the voice; zero is the end of the file,
      // where another round may begin.
      if (count < 0 || (count == 0 && !rewind())) return false;
      for (long i = 0; i < count; ++i) samples[i] += channels[0][i] * volume;
      samples = samples.subspan(count);
    }
    return true;
  }

  bool rewind() {
    // With timesLeft 2, the first end leaves 1 and seeks back, the second leaves 0 and stops. The
    // position check keeps a file without samples from rewinding endlessly inside `addTo`.
    return (timesLeft == kForever || --timesLeft > 0) && ov_pcm_tell(&file) > 0 && !ov_pcm_seek(&file, 0);
  }

  OggVorbis_File file{};
  int timesLeft = 1;
  float volume = 1;
};

Mixer::Mixer(std::filesystem::path assetFolder, Log& log) : assetFolder_(std::move(assetFolder)), log_(log) {}

Mixer::~Mixer() = default;

std::unique_ptr<Mixer::Voice> Mixer::open(std::string_view name) {
  auto voice = std::make_unique<Voice>();
  if (ov_fopen(soundFile(assetFolder_, name).c_str(), &voice->file) == 0) return voice;
  log_.warn("[Audio] no sound named " + std::string(name));
  return nullptr;
}

// Opening a sound reads its codebooks, a few milliseconds each, which the game's thread cannot spare for every sound
// of a game as it starts; the file is opened when it plays.
bool Mixer::preload(std::string_view name) {
  std::error_code unreadable;
  if (std::filesystem::is_regular_file(soundFile(assetFolder_, name), unreadable)) return true;
  log_.warn("[Audio] no sound named " + std::string(name));
  return false;
}

Audio::Channel Mixer::play(std::string_view name, int times, double volume) {
  // Opened before the lock is taken, so that reading the file does not hold up `mix`.
  auto voice = open(name);
  if (!voice) return kNoChannel;
  log_.note("[Audio] play " + std::string(name));
  voice->timesLeft = times;
  voice->volume = static_cast<float>(volume);

  const std::scoped_lock lock(mutex_);
  // When the mixer is full the new sound is dropped and the playing ones go on.
  if (voices_.size() >= kMostVoices) return kNoChannel;
  // Numbers count up and are not handed out again when a voice ends, so an old channel does not
  // reach a newer sound.
  voices_[++lastChannel_] = std::move(voice);
  return lastChannel_;
}

void Mixer::stop(Channel channel) {
  const std::scoped_lock lock(mutex_);
  voices_.erase(channel);
}

void Mixer::setVolume(Channel channel, double volume) {
  const std::scoped_lock lock(mutex_);
  // Without the check, operator[] would insert a null voice, which `mix` would then dereference.
  if (voices_.contains(channel)) voices_[channel]->volume = static_cast<float>(volume);
}

bool Mixer::isPlaying(Channel channel) const {
  const std::scoped_lock lock(mutex_);
  return voices_.contains(channel);
}

void Mixer::mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.0f);
  const std::scoped_lock lock(mutex_);
  // A voice that ends inside this block has already added its last samples when it is removed.
  std::erase_if(voices_, [samples](const auto& voice) { return !voice.second->addTo(samples); });
  // Clamped after summing, since voices at 0.8 and 0.7 add up to 1.5.
  for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace ladle
