#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/hooks.h"

namespace ladle {

/// The names of the events on a game's bus.
struct GameType {
  static constexpr std::string_view MORE_GAME = "moreGame";
  static constexpr std::string_view NEXT_GAME = "nextGame";
  static constexpr std::string_view MENU_CHANGE = "MENU_CHANGE";
  static constexpr std::string_view PROGRESS_STEP = "progressStep";
  static constexpr std::string_view LOAD_LAST_GAME = "loadLastGame";
  static constexpr std::string_view MID_LOADING = "midLoading";
};

struct BusEvent {
  std::string type = "paramEvent";
  std::optional<int> data = std::nullopt;
  std::string dataType = {};
  std::string copyEvent = {};  ///< the event that `MID_LOADING` passes on
};

/// Lets the parts of one game talk by named events. Misuse is logged and ignored.
class BusEventListener {
 public:
  using Callback = std::function<void(const BusEvent&)>;

  explicit BusEventListener(std::string_view game) : game_(game) {}

  /// The callback lasts no longer than its owner. As with `Hooks`, it is known by where it was written.
  void add(std::string_view eventType, const Hooks& owner, Callback callback);
  void remove(std::string_view eventType, const Hooks& owner);
  /// Calls the callbacks at once, in the order added. A send from inside one runs to its end first.
  void send(std::string_view eventType, std::optional<int> data = std::nullopt, std::string_view type = {});
  void send(const BusEvent& event);
  /// Forgets every registration.
  void refersh();

 private:
  struct Registration {
    std::string type;
    Lifetime::Watch owner;
    Callback callback;
  };

  bool hears(std::string_view eventType) const;
  void note(std::string_view line) const;

  std::string game_;
  std::map<long, Registration> registrations_;  ///< by serial number, so that a send keeps its place through changes
  long lastSerial_ = 0;
};

inline constexpr std::string_view kMainGame = "photo";

struct API {
  /// Each game has a bus of its own, for the whole run.
  static BusEventListener& eventListener(std::string_view game = kMainGame);
};

}  // namespace ladle
