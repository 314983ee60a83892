#pragma once

#include <cstdint>

namespace ladle {

/// The game's only source of randomness: the same seed gives the same draws on every machine.
class Chance {
 public:
  explicit Chance(std::uint64_t seed) : state_(seed) {}

  /// Uniform in [0, 1).
  double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }
  /// A whole number from 0 to `count` - 1.
  int below(int count) { return static_cast<int>(fraction() * count); }
  double between(double low, double high) { return low + fraction() * (high - low); }

 private:
  std::uint64_t next() {  // SplitMix64
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace ladle
