#include "promo/more_games/list_scroll.h"

#include <cmath>

namespace ladle {
namespace {

constexpr double kGlide = 0.9;        ///< what a moving list keeps of its speed each frame
constexpr double kDragThreshold = 3;  ///< pixels a frame that make a press a drag
constexpr double kLeastMove = 1;
constexpr int kShiftCounter = 256;  ///< two rows: the pool is recycled two rows at a time
constexpr int kRowsAtOnce = 2;

}  // namespace

void ListScroll::press(int pointerY) {
  if (pressed_) return;
  pressed_ = true;
  lastY_ = pointerY;
  strongest_ = 0;
}

void ListScroll::release() {
  arrowSpeed_ = 0;
  pressed_ = false;
  dragging_ = false;
}

void ListScroll::halt() {
  speed_ = 0;
  pressed_ = false;
  pressedBefore_ = false;
}

bool ListScroll::upArrowShown() const { return games_ > VISIBLE_BUTTONS_ON_SCREEN && position_ < kTopPosition; }

bool ListScroll::downArrowShown() const {
  const double end = std::trunc(153.6 - static_cast<double>(BTN_H) * (games_ - 9));
  return games_ > VISIBLE_BUTTONS_ON_SCREEN && position_ > end;
}

void ListScroll::frame(int pointerY) {
  if (arrowSpeed_ != 0) speed_ = arrowSpeed_;
  if (pressed_) {
    speed_ = lastY_ - pointerY;
    lastY_ = pointerY;
    if (std::abs(speed_) > std::abs(strongest_)) strongest_ = speed_;
  } else {
    speed_ *= kGlide;
  }
  // A fling: the strongest of the last few frames of the drag carries on, and older frames soon count for nothing.
  if (pressedBefore_ && !pressed_) speed_ = strongest_;
  strongest_ /= 2;
  pressedBefore_ = pressed_;
  if (pressed_ && std::abs(speed_) > kDragThreshold) dragging_ = true;

  if (std::abs(speed_) < kLeastMove) return;
  const double sign = speed_ > 0 ? 1 : -1;
  const int rows = static_cast<int>(std::abs(speed_) / BTN_H);
  for (int row = 0; row < rows; ++row) moveStep(sign * BTN_H);
  const double rest = std::trunc(std::abs(speed_) - rows * BTN_H);
  if (rest != 0) moveStep(sign * rest);
}

void ListScroll::moveStep(double d) {
  position_ -= d;
  counter_ -= d;
  if (games_ <= kPoolSize && counter_ < BTN_BORDER_OFFSET + BTN_H * (8 - games_)) {
    counter_ = BTN_BORDER_OFFSET + BTN_H * (8 - games_);
    position_ = BTN_H * (9 - games_) + BTN_BORDER_OFFSET;
  }
  if (counter_ < -kShiftCounter) shiftTop2Bot();
  if (counter_ > kShiftCounter) shiftBot2Top();
}

void ListScroll::shiftTop2Bot() {
  if (top_ + kPoolSize >= games_) {
    // The pool shows the last games: the last row's bottom stops at the window's. The counter moves back with the
    // rows, so that a drag the other way brings the earlier games back in their turn.
    const double end = BTN_BORDER_OFFSET - BTN_H * (games_ - 9);
    if (position_ < end) {
      counter_ += end - position_;
      position_ = end;
    }
    return;
  }
  for (int row = 0; row < kRowsAtOnce; ++row) {
    ++top_;
    if (recycle) recycle(true);
  }
  counter_ += kShiftCounter;
}

void ListScroll::shiftBot2Top() {
  if (top_ <= 0) {
    position_ = kTopPosition;
    counter_ = kStartCounter;
    return;
  }
  for (int row = 0; row < kRowsAtOnce; ++row) {
    --top_;
    if (recycle) recycle(false);
  }
  counter_ -= kShiftCounter;
}

}  // namespace ladle
