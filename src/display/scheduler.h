#pragma once

#include <functional>
#include <map>

#include "display/lifetime.h"
#include "platform/clock.h"

namespace ladle {

/// The timers behind `Hooks::after` and `Hooks::every`.
class Scheduler {
 public:
  /// A period of 0 fires once.
  void add(Lifetime::Watch owner, Millis due, Millis period, std::function<void()> action);
  /// Fires the timers that are due, earliest first and each at most once.
  void fire(Millis now);

 private:
  struct Timer {
    Lifetime::Watch owner;
    Millis period;
    std::function<void()> action;
  };

  std::multimap<Millis, Timer> timers_;
};

}  // namespace ladle
