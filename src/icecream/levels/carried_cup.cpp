#include "icecream/levels/carried_cup.h"

#include <algorithm>
#include <numbers>

#include "display/library/easing.h"

namespace ladle::icecream {
namespace {

// It waits a moment, as if lifted, so that what is falling still lands in it. Then it rises at once and goes across
// more slowly, so that it is up at the back of the counter, above the buttons at the bottom right, before it passes
// them, and it lands on its place with a little hop. It grows smaller as it goes back, as far as it has risen.
constexpr int kLinger = 6;
constexpr Easing kAcross{Easing::Curve::Smooth};
constexpr Easing kUp{Easing::Curve::Out};
constexpr double kHop = 20;

}  // namespace

CarriedCup::CarriedCup(Clip& picture) : picture_(picture) { picture.setVisible(false); }

void CarriedCup::carry(const Clip& cup, const Node& place) {
  if (!picture_) return;
  picture_->gotoAndStop(cup.currentFrame() + 1);
  picture_->setPosition(cup.position());
  picture_->setVisible(true);
  from_ = cup.position();
  size_ = cup.scaleX();
  picture_->setScale(size_);
  to_ = place.position();
  toSize_ = place.scaleX();
  const Point origin = cup.toStage({});
  const Rect mouth = cup.child<Node>("hitMask").stageBounds();
  mouth_ = {mouth.x - origin.x, mouth.y - origin.y, mouth.width, mouth.height};
  time_ = 0;
}

bool CarriedCup::upd() {
  if (!picture_ || !carrying()) return false;
  ++time_;
  const double t = time_ <= kLinger ? 0 : double(time_ - kLinger) / (kFrames - kLinger);
  const double across = kAcross(t);
  const double up = kUp(t);
  const double hop = kHop * std::sin(std::numbers::pi * t);
  picture_->setPosition({from_.x + (to_.x - from_.x) * across, from_.y + (to_.y - from_.y) * up - hop});
  picture_->setScale(size_ + (toSize_ - size_) * up);
  if (carrying()) return false;
  picture_->setVisible(false);
  return true;
}

bool CarriedCup::takes(const Node& scoop) const {
  if (!picture_ || !carrying()) return false;
  const Point origin = picture_->toStage({});
  const double k = picture_->scaleX() / size_;
  const Rect mouth{origin.x + mouth_.x * k, origin.y + mouth_.y * k, mouth_.width * k, mouth_.height * k};
  return mouth.overlaps(scoop.stageBounds());
}

}  // namespace ladle::icecream
