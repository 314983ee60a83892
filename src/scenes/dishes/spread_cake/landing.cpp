#include "scenes/dishes/spread_cake/landing.h"

#include <algorithm>

#include "display/library/easing.h"

namespace ladle {
namespace {

/// The share of a lifted landing's time spent lifting it up and across; the rest lays it down.
constexpr double kLiftShare = 0.65;

}  // namespace

void Landings::add(const Landing& landing) {
  scene_.at(landing.first, [this, landing] { land(landing); });
}

void Landings::land(const Landing& landing) {
  Node& lands = scene_.child(landing.lands);
  to_ = lands.position();
  size_ = {lands.scaleX(), lands.scaleY()};
  // Come to without a let-go, it is already in place.
  from_ = letGoAt_ ? *letGoAt_ + landing.held : to_;
  shrunk_ = letGoAt_ ? landing.shrunk * letGoScale_ : 1;
  over_ = from_.y > to_.y - landing.over ? landing.over : 0;
  letGoAt_.reset();
  const int ticks = std::max(landing.ticks, 1);
  landing_.play(
      {lands}, ticks, [this, &lands, ticks](int age) { pose(lands, 1.0 * age / ticks); },
      [this, &lands] { pose(lands, 1); });
}

void Landings::pose(Node& lands, double time) const {
  const double lifting = over_ > 0 ? std::min(time / kLiftShare, 1.0) : time;
  const double across = Easing{}(lifting);
  const Point way = to_ - from_;
  if (over_ > 0) {
    // Up first and then across, to above its place; then down onto it, ever faster.
    const double up = Easing{Easing::Curve::Out}(lifting);
    const double laid = Easing{Easing::Curve::In}(std::max(time - kLiftShare, 0.0) / (1 - kLiftShare));
    const double top = to_.y - over_;
    lands.setPosition(
        {from_.x + way.x * Easing{Easing::Curve::In}(lifting), from_.y + (top - from_.y) * up + over_ * laid});
  } else {
    // Across smoothly, and down ever faster as it falls, or up smoothly where it is lifted.
    const double down = Easing{way.y > 0 ? Easing::Curve::In : Easing::Curve::Smooth}(time);
    lands.setPosition({from_.x + way.x * across, from_.y + way.y * down});
  }
  const double grown = shrunk_ + (1 - shrunk_) * across;
  lands.setScale(size_.x * grown, size_.y * grown);
}

}  // namespace ladle
