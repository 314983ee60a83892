/*
 * Plays a clip backwards by elapsed time, on a tick hook that `start()` sets and that `disable()`
 * or the first frame ends.
 */
#include "scenes/dishes/spread_cake/countdown_gauge.h"

#include "display/runtime.h"

namespace ladle {

CountdownGauge::CountdownGauge(const Seed& seed) : Clip(seed) {
  at(1, [this] { time_ = now(); });
}

void CountdownGauge::start() {
  time_ = now();
  counting_.onTick([this] { step(); });
  gotoAndStop(totalFrames());
}

void CountdownGauge::disable() {
  counting_.clear();
  stop();
}

void CountdownGauge::step() {
  if (now() - time_ < kStep) return;
  // Restarts from this tick, so a late tick delays later steps instead of bunching them.
  time_ = now();
  if (runOut()) return counting_.clear();
  prevFrame();
}

}  // namespace ladle
