#pragma once

namespace ladle {

class Clip;

/// Small things that every scene needs.
struct Tool {
  /// Stops a clip and the clips directly in it.
  static void stopAlls(Clip& clip);
  /// Stops a clip and the hints directly in it.
  static void stopTip(Clip& clip);
  /// Shows `value` out of `max` on a gauge that is full on its frame `width`.
  static void on_scale_Change(Clip& gauge, double value, double max, int width = 100);
  /// The chosen colour of the dough or the cream.
  static int& pingID();
};

struct MathUtils {
  static constexpr double deg(double radians) { return radians * 57.29578; }
};

}  // namespace ladle
