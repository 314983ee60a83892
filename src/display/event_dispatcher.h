#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "display/event.h"
#include "display/lifetime.h"

namespace ladle {

/// Something that announces events. Listeners are added through `Hooks`.
class EventDispatcher {
 public:
  using Handler = std::function<void(Event&)>;

  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  /// Runs the listeners of the event's type, by priority and then in the order added. One added meanwhile waits for
  /// the next event; one removed meanwhile does not run.
  void dispatchEvent(Event& event);
  void dispatchEvent(std::string_view type);
  bool hasEventListener(std::string_view type) const;

 protected:
  void removeAllListeners();

 private:
  friend class Hooks;
  struct Listener;

  void addListener(std::string_view type, const Lifetime::Watch& owner, const std::type_info& identity, Handler handler,
                   int priority);
  void removeListeners(std::string_view type, const Lifetime::Watch& owner);

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace ladle
