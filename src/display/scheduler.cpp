#include "display/scheduler.h"

#include <algorithm>

#include "display/turn.h"

namespace ladle {

void Scheduler::add(Lifetime::Watch owner, Millis due, Millis period, std::function<void()> action) {
  timers_.emplace(due, Timer{std::move(owner), period, std::move(action)});
}

void Scheduler::fire(Millis now) {
  std::multimap<Millis, Timer> due;
  while (!timers_.empty() && timers_.begin()->first <= now) due.insert(timers_.extract(timers_.begin()));
  for (auto& [time, timer] : due) {
    if (!timer.owner.alive()) continue;
    turn::run(timer.action);
    // A repeating timer keeps its beat, but does not make up for a stall.
    if (timer.period > 0) timers_.emplace(std::max(time + timer.period, now), std::move(timer));
  }
}

}  // namespace ladle
