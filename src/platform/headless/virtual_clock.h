/*
 * Derives the time from a count of frames, so it stands still until `advanceFrame` is called.
 */
#pragma once

#include "platform/clock.h"

namespace ladle {

/// Time that passes only frame by frame.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(Millis wallTimeAtStart = 0) : wallTimeAtStart_(wallTimeAtStart) {}

  // Worked out from the whole count, so rounding does not build up from frame to frame.
  Millis now() const override { return frames_ * 1000 / kFramesPerSecond; }
  Millis wallTime() const override { return wallTimeAtStart_ + now(); }

  void advanceFrame() { ++frames_; }
  std::int64_t frames() const { return frames_; }

 private:
  Millis wallTimeAtStart_;
  std::int64_t frames_ = 0;
};

}  // namespace ladle
