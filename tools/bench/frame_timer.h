#pragma once

#include <chrono>
#include <deque>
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

  double copyMillis() const { return median({copies_.begin(), copies_.end()}); }
  double medianMillis() const { return median({frames_.begin(), frames_.end()}); }
  double percentileMillis(double share) const;
  double longestMillis() const;
  std::size_t frames() const { return frames_.size(); }
  /// The time of the frame ended last; 0 before any.
  double lastMillis() const { return frames_.empty() ? 0 : frames_.back(); }

 private:
  using Clock = std::chrono::steady_clock;

  static double median(std::vector<double> values);

  Clock::time_point start_ = Clock::now();
  // Held in pieces rather than one block, so that keeping the times of many plays never copies them all to a block
  // twice as large: that would raise the peak memory the bench is there to measure.
  std::deque<double> frames_;
  std::deque<double> copies_;
  Picture copy_;
};

/// The most memory the process has held, in MiB.
double peakMebibytes();
/// The memory the process holds now, in MiB.
double residentMebibytes();
/// What the game holds from the allocator now: resident memory also counts pieces freed but kept in its heaps.
double allocatedMebibytes();

}  // namespace ladle
