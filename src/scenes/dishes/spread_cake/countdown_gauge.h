#pragma once

#include "display/clip.h"
#include "display/hooks.h"

namespace ladle {

/// The nut game's countdown: it starts full on its last frame and goes back a frame every second until its first.
class CountdownGauge : public Clip {
 public:
  static constexpr Millis kStep = 1000;

  explicit CountdownGauge(const Seed& seed);

  void start();
  /// Stops it on the frame it shows.
  void disable();
  bool runOut() const { return currentFrame() == 1; }

 private:
  void step();

  Millis time_ = 0;
  Hooks counting_{watch()};
};

}  // namespace ladle
