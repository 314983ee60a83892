/*
 * Keeps account of sounds in place of playing them. `play` gives each voice an end time, and
 * whether it is still playing is found by comparing that with the clock, so nothing has to be
 * updated as time passes. Voices that have run out stay in the map until the next `play` sweeps
 * them away.
 */
#include "platform/headless/recorded_audio.h"

#include <limits>

#include "platform/common/sound_files.h"

namespace ladle {

RecordedAudio::RecordedAudio(std::filesystem::path assetFolder, const Clock& clock, Log& log)
    : assetFolder_(std::move(assetFolder)), clock_(clock), log_(log) {}

std::optional<Millis> RecordedAudio::duration(std::string_view name) {
  // A failed lookup leaves an empty entry behind, so the file is not sought again and the warning
  // comes once per name.
  const auto [entry, isNew] = durations_.try_emplace(std::string(name));
  if (isNew) {
    entry->second = soundDuration(soundFile(assetFolder_, name));
    if (!entry->second) log_.warn("[Audio] no sound named " + entry->first);
  }
  return entry->second;
}

Audio::Channel RecordedAudio::play(std::string_view name, int times, double volume) {
  std::erase_if(voices_, [this](const auto& voice) { return !isPlaying(voice.first); });
  const Millis once = duration(name).value_or(0);
  // A 400 ms sound played 3 times from 1000 ends at 2200. Counts below 1 are taken as 1.
  const Millis end = times == kForever ? std::numeric_limits<Millis>::max() : clock_.now() + once * std::max(times, 1);
  // Channel numbers only grow, so the map's order is also the order of starting.
  voices_[++lastChannel_] = {played.emplace_back(name), end, volume};
  return lastChannel_;
}

void RecordedAudio::stop(Channel channel) {
  // A voice that has already run out is erased without being listed as stopped.
  if (isPlaying(channel)) stopped.push_back(voices_.at(channel).name);
  voices_.erase(channel);
}

void RecordedAudio::setVolume(Channel channel, double volume) {
  if (isPlaying(channel)) voices_.at(channel).volume = volume;
}

bool RecordedAudio::isPlaying(Channel channel) const {
  const auto voice = voices_.find(channel);
  return voice != voices_.end() && clock_.now() < voice->second.end;
}

std::vector<std::string> RecordedAudio::playing() const {
  std::vector<std::string> names;
  for (const auto& [channel, voice] : voices_) {
    if (isPlaying(channel)) names.push_back(voice.name);
  }
  return names;
}

std::vector<std::string> RecordedAudio::audible() const {
  std::vector<std::string> names;
  for (const auto& [channel, voice] : voices_) {
    if (isPlaying(channel) && voice.volume > 0) names.push_back(voice.name);
  }
  return names;
}

}  // namespace ladle
