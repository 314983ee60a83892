/*
 * Keeps listeners in one list, highest priority first, and runs those that match an event. A
 * listener counts only while its owner is alive, so an ended owner falls silent at once, though
 * its entry stays until `addListener` sweeps it out. Dispatching works on its own list of shared
 * pointers, so handlers can add and remove listeners while it runs.
 */
#include "display/event_dispatcher.h"

#include <algorithm>

#include "display/turn.h"

namespace ladle {

struct EventDispatcher::Listener {
  bool hears(std::string_view eventType) const { return type == eventType && owner.alive(); }

  std::string type;
  Lifetime::Watch owner;
  const std::type_info* identity;
  Handler handler;
  int priority;
};

EventDispatcher::~EventDispatcher() { removeAllListeners(); }

void EventDispatcher::dispatchEvent(Event& event) {
  std::vector<std::shared_ptr<Listener>> due;
  for (const auto& listener : listeners_) {
    if (listener->hears(event.type)) due.push_back(listener);
  }
  if (due.empty()) return;
  turn::run([&] {
    for (const auto& listener : due) {
      if (listener->owner.alive() && !event.stopped) turn::run([&] { listener->handler(event); });
    }
  });
}

void EventDispatcher::dispatchEvent(std::string_view type) {
  Event event(type);
  dispatchEvent(event);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  return std::ranges::any_of(listeners_, [&](const auto& listener) { return listener->hears(type); });
}

void EventDispatcher::addListener(std::string_view type, const Lifetime::Watch& owner, const std::type_info& identity,
                                  Handler handler, int priority) {
  std::erase_if(listeners_, [](const auto& listener) { return !listener->owner.alive(); });
  // The priority is not compared: adding a known handler again with another priority changes
  // nothing.
  const bool known = std::ranges::any_of(listeners_, [&](const auto& listener) {
    return listener->type == type && listener->owner == owner && *listener->identity == identity;
  });
  if (known) return;
  // Goes before the first lower priority, so equals keep their order: with 5, 0, 0 in the list, a
  // 3 lands second and another 0 last.
  const auto place = std::ranges::find_if(listeners_, [&](const auto& other) { return other->priority < priority; });
  listeners_.insert(
      place, std::make_shared<Listener>(Listener{std::string(type), owner, &identity, std::move(handler), priority}));
}

void EventDispatcher::removeListeners(std::string_view type, const Lifetime::Watch& owner) {
  for (const auto& listener : listeners_) {
    if (listener->type == type && listener->owner == owner) listener->owner = {};
  }
}

void EventDispatcher::removeAllListeners() {
  // A dispatch under way shares these listeners, so clearing the list alone would not stop them.
  for (const auto& listener : listeners_) listener->owner = {};
  listeners_.clear();
}

}  // namespace ladle
