#include "bonus/pavolen/cherry_tumble.h"

#include <cmath>

namespace ladle {
namespace {

// A cherry is lifted far more than it falls in a frame (by 510 at the least), so a drop upward of more than this is
// a judgement.
constexpr double kLiftedAtLeast = 200;
// From the coupe's middle, in the step clip's units: within this a missed cherry still comes down on the ice
// cream's sloping shoulder (half the heap and the fruit's own half); further out it passes clear of it.
constexpr double kShoulderReach = 150;

}  // namespace

CherryTumble::CherryTumble(const Seed& seed) : Clip(seed) {
  ticking_.onTick([this] { tick(); });
}

void CherryTumble::tick() {
  const auto* step = dynamic_cast<Clip*>(parent());
  const Clip* box = step ? step->find("box") : nullptr;
  const Clip* drop = step ? step->find("d1") : nullptr;
  if (!box || !drop) return;
  const bool judged = watching_ && drop->y() < lastY_ - kLiftedAtLeast;
  if (judged && box->currentFrame() <= lastCaught_) tumble(*box);
  lastX_ = drop->x();
  lastY_ = drop->y();
  lastCaught_ = box->currentFrame();
  lastLook_ = drop->currentFrame();
  watching_ = true;
}

void CherryTumble::tumble(const Clip& box) {
  setX(lastX_);
  setY(lastY_);
  const double off = lastX_ - box.x();
  if (std::abs(off) >= kShoulderReach) {
    gotoAndPlay("past");
  } else {
    gotoAndPlay(off < 0 ? "glance_left" : "glance_right");
  }
  if (Clip* fruit = find("fruit")) fruit->gotoAndStop(lastLook_);
}

}  // namespace ladle
