#pragma once

#include <functional>

#include "display/geometry.h"

namespace ladle {

/// The snowflake of the freezing game: it runs right and left across the fridge door, a little up or down on each
/// run, and a press while it is in the target box is a hit. Units are the scene's, steps are per frame tick.
class FreezingMarker {
 public:
  static constexpr double kStep = 21;
  static constexpr double kLeftTurn = 640;   ///< running left, it turns once it is left of this
  static constexpr double kRightTurn = 950;  ///< running right, it turns once it is right of this
  static constexpr double kMostRise = 3;     ///< the most it climbs or sinks a tick
  static constexpr Point kRestart{635.5, 491.55};

  /// `random` gives numbers in [0, 1).
  FreezingMarker(Point start, std::function<double()> random) : position_(start), random_(std::move(random)) {}

  /// One frame tick: turns at either end, then moves unless it is frozen.
  void step();
  /// Strictly inside the box x 700 to 850, y 410 to 550.
  bool inTarget() const;
  void freeze() { frozen_ = true; }
  /// Back to the left end, running again; its way and its rise are kept.
  void restart();

  Point position() const { return position_; }
  bool frozen() const { return frozen_; }

 private:
  Point position_;
  std::function<double()> random_;
  bool runsRight_ = true;
  double rise_ = 0;  ///< added to y running right, taken away running left
  int sign_ = 1;     ///< of the next rise
  bool frozen_ = false;
};

}  // namespace ladle
