#pragma once

#include <cstdint>

namespace ladle {

using Millis = std::int64_t;

inline constexpr int kFramesPerSecond = 30;

class Clock {
 public:
  virtual ~Clock() = default;

  /// Time since the application started. Never runs backwards.
  virtual Millis now() const = 0;
  /// Calendar time, counted from the start of 1970 (UTC).
  virtual Millis wallTime() const = 0;
};

}  // namespace ladle
