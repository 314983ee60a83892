#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../privacy/consent_game.h"

namespace ladle {

/// Who plays, as the consent script has settled it.
enum class Who {
  Adult,             ///< outside the EU: every right
  Child,             ///< outside the EU, under age: everything but measurement, and no tracking id
  EuWithoutConsent,  ///< an adult in the EU who allowed nothing
};

/// The whole game against the stand-in over TLS, with the cross-promotion's routes beside the consent routes, on a
/// data folder that outlasts one start. The consent script settles the player at once and goes to the game.
class PromoGame : public ConsentGame {
 public:
  PromoGame();

  /// Starts afresh on the same data as the player. `online` false starts with the network down.
  void startAs(Who player, bool online = true, const std::string& moreValues = "");
  /// Ticks until the cross-promotion has started and its authentication has been answered.
  bool tickUntilAuthenticated(int frames = 900);

  /// The cross-promotion's requests so far, each with its route.
  std::vector<LoopbackServer::Call> promoCalls() const;
  std::vector<LoopbackServer::Call> callsTo(const std::string& route) const;
  /// The query of a call after its route, as sent: "&key=...&install=...".
  static std::string keysOf(const LoopbackServer::Call& call);

  /// Where the ad network's consent form leaves the publisher's strings, for an EU player who consents through it.
  std::shared_ptr<SettableApplicationDefaults> defaults = std::make_shared<SettableApplicationDefaults>();
  std::shared_ptr<SettableAdvertisingId> advertising = std::make_shared<SettableAdvertisingId>();
  std::shared_ptr<FormOnlyAdNetwork> adverts = std::make_shared<FormOnlyAdNetwork>();
};

}  // namespace ladle
