#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace ladle {

/// Times frames, and beside them a plain copy of a frame's pixels, the yardstick that makes figures from different
/// machines comparable.
class FrameTimer {
 public:
  /// Ends the frame that began at the last call, the first of them included.
  void endFrame(const Picture& screen);
  /// Forgets the frames after the first `count`.
  void keepFirst(std::size_t count);
  /// Takes in the frames of another timer.
  void add(const FrameTimer& other);
  /// The figures as JSON.
  std::string figures() const;

  double copyMillis() const { return median(copies_); }
  double medianMillis() const { return median(frames_); }
  double percentileMillis(double share) const;
  double longestMillis() const;
  std::size_t frames() const { return frames_.size(); }
  /// The time of the frame ended last; 0 before any.
  double lastMillis() const { return frames_.empty() ? 0 : frames_.back(); }

 private:
  using Clock = std::chrono::steady_clock;

  static double median(std::vector<double> values);

  Clock::time_point start_ = Clock::now();
  std::vector<double> frames_;
  std::vector<double> copies_;
  Picture copy_;
};

/// The most memory the process has held, in MiB.
double peakMebibytes();
/// The memory the process holds now, in MiB.
double residentMebibytes();
/// What the game holds from the allocator now: resident memory also counts pieces freed but kept in its heaps.
double allocatedMebibytes();

}  // namespace ladle
