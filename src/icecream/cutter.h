#pragma once

#include <deque>
#include <memory>

#include "display/lines.h"
#include "icecream/interfaces.h"
#include "icecream/pool.h"

namespace ladle::icecream {

/// The glowing trail that follows a finger: thick at the finger, thin at its tail, and shrinking to nothing once
/// the finger lifts.
class Cutter : public IUpdable, public IFreeable {
 public:
  static constexpr Colour kRed = 0xff0000;
  static constexpr Colour kGreen = 0x00ffa2;

  explicit Cutter(Colour glow = kRed);
  ~Cutter() override;

  bool press() const { return press_; }
  /// Pressing again starts a new trail.
  void setPress(bool pressed);
  /// Oldest first, in the trail's own coordinates.
  const std::deque<std::unique_ptr<Point>>& arrWay() const { return way_; }
  /// The trail's picture, which the level puts above its own clip.
  Lines& mc() { return *trail_; }
  const Lines& mc() const { return *trail_; }
  Owned<Lines> takeMc() { return std::move(ownedTrail_); }

  void upd() override;
  void free() override;

 private:
  void trim();
  void follow(Point finger);
  void fadeAway();
  void draw();
  void add(Point point);
  void dropOldest();
  void dropAll();

  Owned<Lines> ownedTrail_;
  Ref<Lines> trail_;
  Pool<Point> pool_;
  std::deque<std::unique_ptr<Point>> way_;
  bool press_ = false;
};

}  // namespace ladle::icecream
