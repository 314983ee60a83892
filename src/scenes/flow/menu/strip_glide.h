#pragma once

namespace ladle {

/// The sideways motion of the dish menu's card strip: dragged by the finger, then gliding to rest.
/// Positions are the strip's x in its parent, speeds in units per frame.
class StripGlide {
 public:
  static constexpr double kLeftX = 3.5;      ///< the first cards in view
  static constexpr double kRightX = -938.5;  ///< the last cards in view
  static constexpr double kDeceleration = 10;
  static constexpr double kMaxSpeed = 100;

  double x() const { return x_; }
  double speed() const { return speed_; }

  /// The finger has moved the strip by this much since the last move.
  void drag(double dx);
  /// An arrow puts the strip at a place; the glide goes on from there with the speed it had.
  void jumpTo(double x) { x_ = clamped(x); }
  /// One frame without a finger on the strip.
  void glide();

 private:
  static double clamped(double x);

  double x_ = kLeftX;
  double speed_ = 0;
};

}  // namespace ladle
