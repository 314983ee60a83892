#include "scenes/dishes/spread_cake/landing.h"

#include "display/library/easing.h"

namespace ladle {

void Landings::add(const Landing& landing) {
  scene_.atEach(landing.first, landing.last, [this, landing] { step(landing); });
}

void Landings::step(const Landing& landing) {
  Node& lands = scene_.child(landing.lands);
  if (scene_.currentFrame() == landing.first) {
    // Come to without a let-go, it is already in place.
    to_ = lands.position();
    size_ = {lands.scaleX(), lands.scaleY()};
    from_ = letGoAt_ ? *letGoAt_ + landing.held : to_;
    shrunk_ = letGoAt_ ? landing.shrunk : 1;
    letGoAt_.reset();
  }
  const double time = 1.0 * (scene_.currentFrame() - landing.first + 1) / (landing.last - landing.first + 1);
  // Across smoothly, and down ever faster as it falls, or up smoothly where it is lifted.
  const Point way = to_ - from_;
  const double across = Easing{}(time);
  const double down = Easing{way.y > 0 ? Easing::Curve::In : Easing::Curve::Smooth}(time);
  lands.setPosition({from_.x + way.x * across, from_.y + way.y * down});
  const double grown = shrunk_ + (1 - shrunk_) * across;
  lands.setScale(size_.x * grown, size_.y * grown);
}

}  // namespace ladle
