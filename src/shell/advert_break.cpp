#include "shell/advert_break.h"

#include <utility>

#include "ads/ad_mob_as_v3.h"
#include "shell/game_main.h"

namespace ladle {

void AdvertBreak::interstitial(std::function<void()> then) {
  if (!game_.adMob().isSupported()) return then ? then() : void();
  begin(AdMobAsV3::SCREEN_DISMISSED, std::move(then));
  game_.adMob().showInterstitialAd(true);
}

void AdvertBreak::rewarded(std::function<void()> unlock) {
  if (!game_.adMob().isSupported()) return unlock();
  begin(AdMobAsV3::REWARDED_CLOSED, [this, unlock = std::move(unlock)] {
    if (game_.adMob().didReceiveReward()) unlock();
  });
  game_.adMob().showRewardAd();
}

void AdvertBreak::begin(std::string_view closingEvent, std::function<void()> then) {
  game_.activateSound(false);
  game_.setPreloaderActive(true);
  then_ = std::move(then);
  for (const auto event : {closingEvent, AdMobAsV3::FAILED_LOAD}) waiting_.on(game_.adMob(), event, [this] { end(); });
}

void AdvertBreak::end() {
  waiting_.clear();
  game_.setPreloaderActive(false);
  game_.activateSound(true);
  if (const auto then = std::exchange(then_, {})) then();
}

}  // namespace ladle
