/*
 * Compares each network reading with the previous one and reloads the adverts when an offline
 * state turns online. In the background the reload is put off until the ad wrapper reports its
 * activation.
 */
#include "ads/network_info_state.h"

#include "ads/ad_mob_as_v3.h"
#include "display/runtime.h"
#include "platform/log.h"
#include "platform/network.h"

namespace ladle {
namespace {

void note(std::string_view line) { platform().log().note("[NetworkInfoState] " + std::string(line)); }
const char* said(bool value) { return value ? "true" : "false"; }

}  // namespace

NetworkInfoState::NetworkInfoState(AdMobAsV3& admob, std::function<void()> againOnline)
    : admob_(admob), againOnline_(std::move(againOnline)) {
  watching_.on(runtime(), events::kNetworkChange, [this] { changed(); });
}

void NetworkInfoState::changed() {
  note("inApp_networkInfo_changeHandler calle");
  const bool reachable = platform().network().reachable();
  note(std::string("inApp_networkInfo_changeHandler calle state : ") + said(reachable) +
       " - previous state : " + said(previousNetworkState_));
  if (!inited_) {
    // The first reading only tells where we start from.
    note("network null");
    // previousNetworkState_ starts out false, so without this step a first online reading would
    // pass for a return. Readings of online, offline, online reload once, at the third.
    inited_ = true;
  } else if (reachable && !previousNetworkState_) {
    note("connection is back on");
    if (admob_.deactivateMode()) {
      // The wrapper allows adverts again before it sends ACTIVATE_ON, so the reload is not turned
      // away by showAds_.
      waitingForActivation_.on(admob_, AdMobAsV3::ACTIVATE_ON, [this] {
        note("reload admobActivateBackOn");
        waitingForActivation_.clear();
        reload();
      });
    } else {
      note("reload admob now");
      reload();
    }
  }
  previousNetworkState_ = reachable;
}

void NetworkInfoState::reload() {
  admob_.loadInterstitialAd(false, 0, true);
  admob_.rewardVideoLoadNewOne();
  if (againOnline_) againOnline_();
}

}  // namespace ladle
