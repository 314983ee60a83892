#pragma once

#include <set>
#include <string>
#include <string_view>

namespace ladle {

/// A sound to be played once, or none.
struct Cue {
  Cue() = default;
  Cue(const char* sound, bool stopsFirst = false) : name(sound), restarts(stopsFirst) {}

  std::string_view name;
  bool restarts = false;
};

/// A cue that cuts off its own earlier playing.
inline Cue restarted(const char* sound) { return {sound, true}; }

/// A scene's use of the sound player. It remembers what it has started, so that nothing outlasts the scene.
class SceneSounds {
 public:
  void once(const Cue& cue);
  /// Once, unless it is still sounding.
  void keepUp(std::string_view name);
  /// Until it is stopped.
  void loop(std::string_view name);
  void stop(std::string_view name);
  void stopAll();

 private:
  void start(std::string_view name, int loops);

  std::set<std::string, std::less<>> started_;
};

}  // namespace ladle
