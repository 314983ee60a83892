/*
 * Ties timers, tweens and callbacks to the life of a bundle by handing its watch to the runtime
 * and its scheduler.
 */
#include "display/hooks.h"

#include "display/runtime.h"
#include "display/scheduler.h"
#include "display/turn.h"

namespace ladle {

void Hooks::after(Millis delay, std::function<void()> action) {
  runtime().scheduler().add(watch(), now() + delay, 0, std::move(action));
}

void Hooks::every(Millis period, std::function<void()> action) {
  // `after` passes a period of 0, so a repeating timer gets at least 1.
  period = std::max<Millis>(period, 1);
  runtime().scheduler().add(watch(), now() + period, period, std::move(action));
}

void Hooks::tween(double from, double to, Millis duration, std::function<void(double)> apply,
                  std::function<void()> done) {
  // The tween has hooks of its own inside this bundle, so it can end itself and leave the rest
  // running. The handler's copy of the pointer keeps them alive.
  const auto running = std::make_shared<Hooks>(watch());
  running->onTick([=, start = now()] {
    const double share = duration > 0 ? std::min(1.0, static_cast<double>(now() - start) / duration) : 1;
    apply(std::lerp(from, to, share));
    if (share < 1) return;
    running->clear();
    if (done) done();
  });
}

EventDispatcher& Hooks::runtimeEvents() { return runtime(); }

void Hooks::asTurn(const std::function<void()>& work) { turn::run(work); }

void Hooks::await(Movement movement) { runtime().await(movement, watch()); }

}  // namespace ladle
