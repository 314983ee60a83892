#include "promo/front_state.h"

#include <algorithm>

#include "display/runtime.h"
#include "privacy/words.h"
#include "promo/banner/orvane_banner.h"
#include "promo/interstitial/interstitial_ads.h"
#include "promo/more_games/more_games_app.h"
#include "promo/orvane.h"
#include "promo/storage_installed_games.h"

namespace ladle {

FrontState::FrontState() = default;
FrontState::~FrontState() = default;

FrontState& frontState() { return runtime().service<FrontState>(); }

void ask(const std::string& address, std::function<void(const Response&)> done) {
  if (address.empty()) return;
  std::vector<Request>& requests = frontState().requests;
  std::erase_if(requests, [](const Request& request) { return !request.pending(); });
  requests.push_back(platform().network().get(address, std::move(done)));
}

void askPost(const std::string& address, const FormFields& form, std::function<void(const Response&)> done) {
  std::vector<Request>& requests = frontState().requests;
  std::erase_if(requests, [](const Request& request) { return !request.pending(); });
  requests.push_back(platform().network().post(address, form, std::move(done)));
}

void frontLog(std::string_view line) { Orvane::debugLog(words("[Orvane] ", line)); }

}  // namespace ladle
