/*
 * Times frames and tells how much memory the process uses. Ending a frame records its time, then
 * times a plain copy of its pixels, and restarts the clock only after that copy, so the next frame
 * is not charged for it. Frame and copy times are kept in step, one copy for each frame, and are
 * boiled down to a line of JSON at the end.
 */
#include "frame_timer.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

namespace ladle {
namespace {

double millisBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

void FrameTimer::endFrame(const Picture& screen) {
  const auto end = Clock::now();
  frames_.push_back(millisBetween(start_, end));
  // The copy below needs a buffer of the same size. Only a change of size costs this extra work,
  // which then falls within that frame's copy time.
  if (copy_.pixels.size() != screen.pixels.size()) copy_ = screen;
  std::memcpy(copy_.pixels.data(), screen.pixels.data(), screen.pixels.size() * sizeof(screen.pixels[0]));
  start_ = Clock::now();
  copies_.push_back(millisBetween(end, start_));
}

void FrameTimer::keepFirst(std::size_t count) {
  // The smaller count is taken because resizing upwards would add frames of 0 ms.
  frames_.resize(std::min(count, frames_.size()));
  copies_.resize(frames_.size());
}

void FrameTimer::add(const FrameTimer& other) {
  frames_.insert(frames_.end(), other.frames_.begin(), other.frames_.end());
  copies_.insert(copies_.end(), other.copies_.begin(), other.copies_.end());
}

std::string FrameTimer::figures() const {
  return nlohmann::json{{"copy_ms", copyMillis()},   {"median_ms", medianMillis()}, {"p99_ms", percentileMillis(0.99)},
                        {"max_ms", longestMillis()}, {"frames", frames()},          {"peak_mib", peakMebibytes()}}
      .dump();
}

double FrameTimer::median(std::vector<double> values) {
  if (values.empty()) return 0;
  // An even count gives the upper of the two middle values: 1, 2, 3, 4 gives 3.
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

double FrameTimer::percentileMillis(double share) const {
  if (frames_.empty()) return 0;
  std::vector<double> sorted(frames_.begin(), frames_.end());
  std::ranges::sort(sorted);
  // With 250 frames a share of 0.99 gives index 247, the third longest. The limit keeps a share of
  // 1 from reading past the end.
  return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
}

double FrameTimer::longestMillis() const { return frames_.empty() ? 0 : std::ranges::max(frames_); }

double peakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // the kernel counts in KiB
}

double residentMebibytes() {
  // The second figure of statm is the resident size, in pages.
  std::ifstream statm("/proc/self/statm");
  long total = 0, resident = 0;
  statm >> total >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double allocatedMebibytes() {
  // Large blocks are mapped apart from the heaps and counted separately, so both figures are
  // needed.
  const struct mallinfo2 heaps = mallinfo2();
  return static_cast<double>(heaps.uordblks + heaps.hblkhd) / (1024.0 * 1024.0);
}

}  // namespace ladle
