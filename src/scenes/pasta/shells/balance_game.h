#pragma once

#include <functional>

#include "display/geometry.h"

namespace ladle {

/// The oven's balance game: an indicator drifts along a bar away from where it started, and tilting pushes it back.
/// Time spent over the green zone bakes the dish; touching a red zone spoils the attempt. Units are those of the
/// game's clip, speeds per frame.
class BalanceGame {
 public:
  static constexpr double kBakingSeconds = 14;
  static constexpr double kDrawEvery = 1;  ///< seconds between two drift draws

  struct Zones {
    Rect leftRed;
    Rect rightRed;
    Rect green;
    Rect indicator;  ///< at the start; its left edge is its x
  };
  enum class Outcome { Playing, Spoilt, Baked };

  /// `random` gives numbers in [0, 1).
  BalanceGame(const Zones& zones, std::function<double()> random);

  /// A device rotation in whole degrees, positive to the left; it holds until the next.
  void tilt(int degrees);
  /// One frame of `seconds`.
  Outcome step(double seconds);

  double x() const { return indicator_.x; }
  bool leftOfStart() const { return indicator_.x < startX_; }
  /// How much of the baking is done, from 0 to 1.
  double baked() const { return 1 - greenLeft_ / kBakingSeconds; }
  /// How hot the dish is: 0 with the indicator against the left red zone, 1 against the right one, a half at the start
  /// when that lies midway.
  double heat() const;
  /// The indicator has just left the green zone for neither red one.
  bool justLeftGreen() const { return justLeftGreen_; }

  /// The tilt speed for a rotation: none within 20 degrees of level, then a tenth of a unit a degree, up to 7.
  static double speedFor(int degrees);

 private:
  void drawDrift();

  Zones zones_;
  std::function<double()> random_;
  Rect indicator_;
  double startX_;
  double tiltSpeed_ = 0;
  double drift_ = 0;
  double untilDraw_ = 0;
  double greenLeft_ = kBakingSeconds;
  bool firstDraw_ = true;
  bool justLeftGreen_ = false;
};

}  // namespace ladle
