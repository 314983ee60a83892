#include "icecream/levels/carried_cup.h"

#include "display/library/easing.h"

namespace ladle::icecream {
namespace {

constexpr double kAway = 1800;  // design units to the right, off the counter and the screen
// It waits a moment, as if lifted, and then slides off slowly at first, so that what is falling still lands in it.
constexpr int kLinger = 6;
constexpr Easing kSlide{Easing::Curve::In};

}  // namespace

CarriedCup::CarriedCup(Clip& picture) : picture_(picture) { picture.setVisible(false); }

void CarriedCup::carry(const Clip& cup) {
  if (!picture_) return;
  picture_->gotoAndStop(cup.currentFrame() + 1);
  picture_->setPosition(cup.position());
  picture_->setVisible(true);
  from_ = cup.position();
  const Point origin = cup.toStage({});
  const Rect mouth = cup.child<Node>("hitMask").stageBounds();
  mouth_ = {mouth.x - origin.x, mouth.y - origin.y, mouth.width, mouth.height};
  time_ = 0;
}

void CarriedCup::upd() {
  if (!picture_ || !carrying()) return;
  ++time_;
  const double share = time_ <= kLinger ? 0 : kSlide(double(time_ - kLinger) / (kFrames - kLinger));
  picture_->setX(from_.x + kAway * share);
  if (!carrying()) picture_->setVisible(false);
}

bool CarriedCup::takes(const Node& scoop) const {
  if (!picture_ || !carrying()) return false;
  const Point origin = picture_->toStage({});
  const Rect mouth{origin.x + mouth_.x, origin.y + mouth_.y, mouth_.width, mouth_.height};
  return mouth.overlaps(scoop.stageBounds());
}

}  // namespace ladle::icecream
