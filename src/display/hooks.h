#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "display/event_dispatcher.h"
#include "display/lifetime.h"
#include "platform/clock.h"

namespace ladle {

/// A bundle of listeners and timers that end together: when it is cleared or destroyed, or when its owner goes.
/// Keep one for each thing that is switched on and off as a whole.
///
/// A handler is known by the place in the code where it was written, so running the same `on` again for the same
/// object and event adds nothing.
class Hooks {
 public:
  Hooks() = default;
  /// Hooks that also end with an owner: `Hooks armed_{watch()}` in a clip.
  explicit Hooks(const Lifetime::Watch& owner) : life_(owner) {}

  /// The handler takes the `Event&`, or nothing. Higher priorities run first.
  template <class F>
  void on(EventDispatcher& source, std::string_view type, F handler, int priority = 0) {
    source.addListener(type, life_.watch(), identityOf(handler), takingEvent(handler), priority);
  }
  /// Removes this bundle's listeners for one event of one object.
  void off(EventDispatcher& source, std::string_view type) { source.removeListeners(type, life_.watch()); }

  /// Every frame, whether or not any timeline plays. A lower priority runs after the others of the frame.
  template <class F>
  void onTick(F handler, int priority = 0) {
    on(runtimeEvents(), events::kTick, std::move(handler), priority);
  }
  /// Every accelerometer reading. `awaited` tells the device what the player is being asked for.
  template <class F>
  void onReading(Movement awaited, F handler) {
    await(awaited);
    on(runtimeEvents(), events::kReading, [handler](Event& event) { handler(event.reading); });
  }
  /// Every step of a two-finger zoom, with its factor.
  template <class F>
  void onPinch(F handler) {
    await(Movement::Pinch);
    on(runtimeEvents(), events::kPinch, [handler](Event& event) { handler(event.factor); });
  }

  void after(Millis delay, std::function<void()> action);
  void every(Millis period, std::function<void()> action);
  /// Calls `apply` each frame with a value that runs evenly from `from` to `to`, and then `done`.
  void tween(double from, double to, Millis duration, std::function<void(double)> apply,
             std::function<void()> done = {});

  /// Wraps a callback that somebody else keeps, so that it does nothing once these hooks have ended.
  template <class F>
  auto guard(F callback) const {
    return [callback = std::move(callback), watch = life_.watch()](auto&&... arguments) {
      if (watch.alive()) asTurn([&] { callback(std::forward<decltype(arguments)>(arguments)...); });
    };
  }

  void clear() { life_.restart(); }
  Lifetime::Watch watch() const { return life_.watch(); }

 private:
  template <class F>
  static const std::type_info& identityOf(const F& handler) {
    if constexpr (requires { handler.target_type(); }) return handler.target_type();
    return typeid(F);
  }
  template <class F>
  static EventDispatcher::Handler takingEvent(const F& handler) {
    if constexpr (std::is_invocable_v<F, Event&>) {
      return handler;
    } else {
      return [handler](Event&) { handler(); };
    }
  }
  static EventDispatcher& runtimeEvents();
  static void asTurn(const std::function<void()>& work);
  void await(Movement movement);

  Lifetime life_;
};

}  // namespace ladle
