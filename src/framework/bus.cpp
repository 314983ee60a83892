/*
 * Delivers named events between the parts of a game, through one bus per game that is made on
 * first use. `add` files a callback under a rising serial number with a watch on its owner, and
 * `send` walks the serials in order, calling those whose type matches and whose owner is alive.
 * Registrations of dead owners are passed over, and erased when a later `add` gets past its
 * argument check.
 */
#include "framework/bus.h"

#include <algorithm>
#include <array>

#include "display/runtime.h"
#include "platform/log.h"

namespace ladle {
namespace {

struct Buses {
  std::map<std::string, BusEventListener> byGame;
};

/// The games whose buses tell the log of every event they deliver.
constexpr std::array<std::string_view, 3> kTellingGames{"gantrel", "pavolen", "roswind"};

std::string described(const BusEvent& event) {
  return "BusEvent " + event.type + " data " + (event.data ? std::to_string(*event.data) : "null");
}

}  // namespace

BusEventListener& API::eventListener(std::string_view game) {
  // `try_emplace` makes a bus only if the game has none, and map entries do not move, so the
  // reference stays valid as other games are added.
  return runtime().service<Buses>().byGame.try_emplace(std::string(game), game).first->second;
}

void BusEventListener::add(std::string_view eventType, const Hooks& owner, Callback callback) {
  if (eventType.empty() || !callback) return note("add:invalide value");
  std::erase_if(registrations_, [](const auto& entry) { return !entry.second.owner.alive(); });
  for (const auto& [serial, known] : registrations_) {
    // Each lambda expression has a type of its own, so the same one added twice for one owner and
    // event is refused, and the first stays with its captures.
    if (known.type == eventType && known.owner == owner.watch() &&
        known.callback.target_type() == callback.target_type()) {
      return note("add:has repeat callback,repeatType");
    }
  }
  registrations_[++lastSerial_] = {std::string(eventType), owner.watch(), std::move(callback)};
}

void BusEventListener::remove(std::string_view eventType, const Hooks& owner) {
  if (eventType.empty()) return note("remove:invalide value");
  if (!hears(eventType)) return note("remove:has not eventType,eventType:" + std::string(eventType));
  // Takes out all of the owner's callbacks for this event, whichever lambdas they came from.
  const auto removed = std::erase_if(registrations_, [&](const auto& entry) {
    return entry.second.type == eventType && entry.second.owner == owner.watch();
  });
  if (removed == 0) note("remove:has not callback");
}

void BusEventListener::send(std::string_view eventType, std::optional<int> data, std::string_view type) {
  send(BusEvent{std::string(eventType), data, std::string(type)});
}

void BusEventListener::send(const BusEvent& event) {
  if (!hears(event.type)) return note("send:has not eventType:eventType" + event.type);
  if (std::ranges::find(kTellingGames, game_) != kTellingGames.end()) note(described(event));
  for (auto next = registrations_.begin(); next != registrations_.end();) {
    const auto [serial, registration] = *next;  // a copy: the callback may remove itself
    if (registration.type == event.type && registration.owner.alive()) registration.callback(event);
    // Looking up by serial survives changes to the map: if callback 1 removes 2, the next is 3. A
    // callback added meanwhile gets a higher serial, so this same send still reaches it.
    next = registrations_.upper_bound(serial);
  }
}

void BusEventListener::refersh() {
  // `lastSerial_` is kept, so new registrations still sort after the place of a send under way.
  registrations_.clear();
  note("refersh");
}

bool BusEventListener::hears(std::string_view eventType) const {
  return std::ranges::any_of(
      registrations_, [&](const auto& entry) { return entry.second.type == eventType && entry.second.owner.alive(); });
}

void BusEventListener::note(std::string_view line) const {
  platform().log().note("[BusEventListener " + game_ + "] " + std::string(line));
}

}  // namespace ladle
