#pragma once

namespace ladle {

/// The motion of a list that the finger drags and flings along one axis, between two limits. Positions are the list's
/// place in its window; speeds are in units per frame, positive towards the upper limit.
class ListGlide {
 public:
  static constexpr double kDeceleration = 10;
  static constexpr double kMaxSpeed = 100;

  ListGlide(double lowest, double highest) : lowest_(lowest), highest_(highest), position_(highest) {}

  double position() const { return position_; }
  double speed() const { return speed_; }

  /// A new lower limit; the list keeps its place until it next moves.
  void setLowest(double lowest) { lowest_ = lowest; }
  /// Back at the upper limit, at rest.
  void toTop() {
    position_ = highest_;
    speed_ = 0;
  }
  /// The finger has moved the list to this place.
  void dragTo(double position);
  /// Puts the list at a place, as an arrow may; the glide goes on from there with the speed it had.
  void jumpTo(double position) { position_ = clamped(position); }
  /// A push that replaces the speed, as an arrow gives.
  void push(double speed) { speed_ = speed; }
  /// One frame without a finger on the list. A limit stops the list but not its speed, which runs out as usual.
  void glide();

 private:
  double clamped(double position) const;

  double lowest_;
  double highest_;
  double position_;
  double speed_ = 0;
};

}  // namespace ladle
