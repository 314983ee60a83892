#include "icecream/levels/carried_cup.h"

#include <algorithm>

#include "display/library/easing.h"

namespace ladle::icecream {
namespace {

constexpr double kAway = 1800;  // design units to the right, off the counter and the screen
// It waits a moment, as if lifted, and then slides off slowly at first, so that what is falling still lands in it.
constexpr int kLinger = 6;
constexpr Easing kSlide{Easing::Curve::In};
// Meanwhile it is lifted onto the back of the counter, smaller as it goes further off, so that it passes above the
// buttons at the bottom right rather than under them.
constexpr double kRise = 150;
constexpr double kFarther = 0.65;  // its size at the back, to its size where it was filled
constexpr int kLiftFrames = 12;
constexpr Easing kLift{Easing::Curve::Smooth};

}  // namespace

CarriedCup::CarriedCup(Clip& picture) : picture_(picture) { picture.setVisible(false); }

void CarriedCup::carry(const Clip& cup) {
  if (!picture_) return;
  picture_->gotoAndStop(cup.currentFrame() + 1);
  picture_->setPosition(cup.position());
  picture_->setVisible(true);
  from_ = cup.position();
  size_ = cup.scaleX();
  picture_->setScale(size_);
  const Point origin = cup.toStage({});
  const Rect mouth = cup.child<Node>("hitMask").stageBounds();
  mouth_ = {mouth.x - origin.x, mouth.y - origin.y, mouth.width, mouth.height};
  time_ = 0;
}

void CarriedCup::upd() {
  if (!picture_ || !carrying()) return;
  ++time_;
  const double share = time_ <= kLinger ? 0 : kSlide(double(time_ - kLinger) / (kFrames - kLinger));
  const double lifted = kLift(std::min(1.0, double(time_) / kLiftFrames));
  picture_->setPosition({from_.x + kAway * share, from_.y - kRise * lifted});
  picture_->setScale(size_ * (1 - (1 - kFarther) * lifted));
  if (!carrying()) picture_->setVisible(false);
}

bool CarriedCup::takes(const Node& scoop) const {
  if (!picture_ || !carrying()) return false;
  const Point origin = picture_->toStage({});
  const double k = picture_->scaleX() / size_;
  const Rect mouth{origin.x + mouth_.x * k, origin.y + mouth_.y * k, mouth_.width * k, mouth_.height * k};
  return mouth.overlaps(scoop.stageBounds());
}

}  // namespace ladle::icecream
