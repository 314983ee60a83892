/*
 * Keeps a finger's trail as a queue of pooled points, oldest first, and redraws it on every
 * update. Each update trims the old end, then adds points up to the finger while pressed, or
 * copies of the last point once released, so the tail catches up with the head.
 */
#include "icecream/cutter.h"

#include "display/runtime.h"
#include "icecream/gm.h"

namespace ladle::icecream {
namespace {

constexpr Colour kWhite = 0xffffff;
constexpr double kGlowBlur = 15;
constexpr double kGlowStrength = 3;
constexpr double kFullThickness = 30;
constexpr int kPointSpacing = 5;  // units between the points filled in along a fast move
constexpr std::size_t kKeptPoints = 12;
// Must equal `kKeptPoints` + `kFadingCopies`: a released trail settles at 12 points after trimming
// and 15 after the copies, and only that exact count lets it be dropped.
constexpr std::size_t kDotPoints = 15;  // a released trail that has shrunk to one place
constexpr int kFadingCopies = 3;

/// How many old points go in one update: more when the trail is long or the finger has lifted.
int trimLimit(bool pressed, std::size_t count) {
  return 1 + (pressed ? 0 : 10) + (count > 100 ? 20 : 0) + (count > 150 ? 100 : 0);
}

}  // namespace

Cutter::Cutter(Colour glow) : ownedTrail_(create<Lines>()), trail_(*ownedTrail_) {
  trail_->setFilters({Filter{.colour = glow, .blurX = kGlowBlur, .blurY = kGlowBlur, .strength = kGlowStrength}});
  trail_->makeIntangible();
  trail_->setName("trail");
}

Cutter::~Cutter() = default;

void Cutter::setPress(bool pressed) {
  // Only a press clears the points; a release leaves them for `fadeAway`.
  if (pressed) dropAll();
  press_ = pressed;
}

void Cutter::upd() {
  if (!trail_) return;
  trim();
  if (press_) {
    follow(trail_->toLocal(pointer().position()));
  } else if (!way_.empty()) {
    fadeAway();
  }
  draw();
}

void Cutter::free() {
  dropAll();
  if (trail_) trail_->remove();
}

void Cutter::trim() {
  const int limit = trimLimit(press_, way_.size());
  // The loop includes `limit`, so it drops one more than that: up to 2 points for a short pressed
  // trail, up to 12 for a short released one.
  for (int i = 0; i <= limit && way_.size() > kKeptPoints; ++i) dropOldest();
}

void Cutter::follow(Point finger) {
  if (!way_.empty()) {
    const Point last = *way_.back();
    // A move from 0 to 23 gives 4 steps, with points at 5.75, 11.5, 17.25 and 23.
    const int steps = GM::pdis(last.x, last.y, finger.x, finger.y) / kPointSpacing;
    const Point from{static_cast<double>(static_cast<int>(last.x)), static_cast<double>(static_cast<int>(last.y))};
    for (int i = 1; i <= steps; ++i) add(from + (finger - from) * (1.0 * i / steps));
  }
  add(finger);
}

void Cutter::fadeAway() {
  const Point last = *way_.back();
  for (int i = 0; i < kFadingCopies; ++i) add(last);
  if (way_.size() == kDotPoints && *way_.front() == *way_.back()) dropAll();
}

void Cutter::draw() {
  trail_->clear();
  if (way_.empty()) return;
  const double count = static_cast<double>(way_.size());
  trail_->moveTo(*way_.back());
  for (std::size_t k = way_.size() - 1; k-- > 0;) {
    // Width follows age: of 13 points, the stretch at the finger is 28.5 wide and the last one 1.
    // A single point never enters the loop, so count - 1 is not 0 here.
    trail_->lineStyle(1 + kFullThickness * static_cast<double>(k) / (count - 1), kWhite);
    trail_->lineTo(*way_[k]);
  }
}

void Cutter::add(Point point) {
  auto made = pool_.fromPool();
  *made = point;
  way_.push_back(std::move(made));
}

void Cutter::dropOldest() {
  pool_.toPool(std::move(way_.front()));
  way_.pop_front();
}

void Cutter::dropAll() {
  while (!way_.empty()) dropOldest();
}

}  // namespace ladle::icecream
