#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace ladle::sounds {

/// A value that moves through evenly spaced points while a layer sounds. One point is a constant.
struct Curve {
  std::vector<double> points;

  /// `progress` runs from 0 to 1.
  double at(double progress) const {
    const double place = std::clamp(progress, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], place - std::floor(place));
  }

  /// The value at one sample out of `count`.
  double at(std::size_t sample, std::size_t count) const {
    return at(static_cast<double>(sample) / static_cast<double>(count));
  }
};

}  // namespace ladle::sounds
