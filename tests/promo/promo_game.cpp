/*
 * Starts the game against the loopback server with a consent script written for the chosen player,
 * and sifts the server's calls by their route. startAs sets the answers and the settings first,
 * starts the game, then fits the device and the advertising objects to the new machine, before the
 * test ticks. Tests go on to tickUntilAuthenticated and read the calls afterwards.
 */
#include "promo_game.h"

#include "promo/orvane.h"
#include "promo_routes.h"

namespace ladle {
namespace {

std::string valuesOf(Who player) {
  switch (player) {
    case Who::Adult: return "str_country=str_US; int_coppa=0; int_coppa_eu=0; int_iba=1;";
    case Who::Child: return "str_country=str_US; int_coppa=1; int_coppa_eu=0; int_iba=1;";
    case Who::EuWithoutConsent: return "str_country=str_EU; int_coppa=0; int_coppa_eu=0; int_iba=0;";
  }
  return {};
}

}  // namespace

PromoGame::PromoGame() { addPromoRoutes(routes, server.address()); }

void PromoGame::startAs(Who player, bool online, const std::string& moreValues) {
  const std::string script =
      "onStart:' int_agree=1; int_fundingchoice=0; int_skip_fundingchoice=0; int_ask_idfa=0; int_callback=0; "
      "str_content_rating=str_G; " +
      valuesOf(player) + moreValues + " goto=game;'";
  // The script is captured by value because the function outlives this call. A request with an
  // application_id gets it; the rest go to the routes.
  respond = [this, script](const LoopbackServer::Call& call) -> LoopbackServer::Reply {
    if (call.fields.contains("application_id")) return {.body = script};
    return routes.answer(call);
  };
  options.settings.promoUrl = server.address();
  start();
  machine().device().description.runtimeVersion = "AND 14";
  machine().native().advertisingId = advertising;
  machine().native().adNetwork = adverts;
  machine().native().applicationDefaults = defaults;
  adverts->form.defaults = defaults.get();
  if (!online) runner().network(false);
}

bool PromoGame::tickUntilAuthenticated(int frames) {
  // Each wait has the full limit, so 900 may mean up to 1800 frames; the second is skipped if the
  // first fails.
  return tickUntil([this] { return Orvane::inited() && !callsTo("getAuth/index").empty(); }, frames) &&
         tickUntil([] { return Orvane::master_id() != 0; }, frames);
}

std::vector<LoopbackServer::Call> PromoGame::promoCalls() const {
  std::vector<LoopbackServer::Call> found;
  for (const auto& call : server.calls()) {
    if (call.path == "/index.php") found.push_back(call);
  }
  return found;
}

std::vector<LoopbackServer::Call> PromoGame::callsTo(const std::string& route) const {
  std::vector<LoopbackServer::Call> found;
  for (const auto& call : promoCalls()) {
    if (call.fields.contains("r") && call.fields.at("r") == route) found.push_back(call);
  }
  return found;
}

std::string PromoGame::keysOf(const LoopbackServer::Call& call) {
  const std::string& route = call.fields.at("r");
  const std::size_t at = call.target.find(route);
  // For a target ending in getAuth/index&key=1 this gives &key=1; a route not found as written
  // gives the whole target.
  return at == std::string::npos ? call.target : call.target.substr(at + route.size());
}

}  // namespace ladle
