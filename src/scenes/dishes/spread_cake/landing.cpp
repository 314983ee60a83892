#include "scenes/dishes/spread_cake/landing.h"

#include <algorithm>

#include "display/library/easing.h"

namespace ladle {

void Landings::add(const Landing& landing) {
  scene_.at(landing.first, [this, landing] { land(landing); });
}

void Landings::land(const Landing& landing) {
  Node& lands = scene_.child(landing.lands);
  to_ = lands.position();
  size_ = {lands.scaleX(), lands.scaleY()};
  // Come to without a let-go, it is already in place.
  from_ = letGoAt_ ? *letGoAt_ + landing.held : to_;
  shrunk_ = letGoAt_ ? landing.shrunk : 1;
  letGoAt_.reset();
  const int ticks = std::max(landing.ticks, 1);
  landing_.play(
      {lands}, ticks, [this, &lands, ticks](int age) { pose(lands, 1.0 * age / ticks); },
      [this, &lands] { pose(lands, 1); });
}

void Landings::pose(Node& lands, double time) const {
  // Across smoothly, and down ever faster as it falls, or up smoothly where it is lifted.
  const Point way = to_ - from_;
  const double across = Easing{}(time);
  const double down = Easing{way.y > 0 ? Easing::Curve::In : Easing::Curve::Smooth}(time);
  lands.setPosition({from_.x + way.x * across, from_.y + way.y * down});
  const double grown = shrunk_ + (1 - shrunk_) * across;
  lands.setScale(size_.x * grown, size_.y * grown);
}

}  // namespace ladle
