/*
 * Holds the game while an advert is up: `begin` silences it and stores the follow-up, and `end`
 * reverses that and runs it.
 */
#include "shell/advert_break.h"

#include <utility>

#include "ads/ad_mob_as_v3.h"
#include "shell/game_main.h"

namespace ladle {

void AdvertBreak::interstitial(std::function<void()> then) {
  if (!game_.adMob().isSupported()) return then ? then() : void();
  if (underWay_) return;
  begin(AdMobAsV3::SCREEN_DISMISSED, std::move(then));
  game_.adMob().showInterstitialAd(true);
}

void AdvertBreak::rewarded(std::function<void()> earned) {
  if (!game_.adMob().isSupported()) return earned();
  if (underWay_) return;
  // This follow-up also runs after a failed load, so the reward is checked before `earned` is
  // called.
  begin(AdMobAsV3::REWARDED_CLOSED, [this, earned = std::move(earned)] {
    if (game_.adMob().didReceiveReward()) earned();
  });
  game_.adMob().showRewardAd();
}

bool AdvertBreak::isOpen(const RewardedUnlock& item) const { return !game_.adMob().isSupported() || item.kept(); }

void AdvertBreak::open(const RewardedUnlock& item, std::function<void()> opened) {
  if (isOpen(item)) return opened();
  rewarded([item, opened = std::move(opened)] {
    item.keep();
    opened();
  });
}

void AdvertBreak::begin(std::string_view closingEvent, std::function<void()> then) {
  underWay_ = true;
  game_.activateSound(false);
  game_.setPreloaderActive(true);
  then_ = std::move(then);
  // Both listeners are in place before the caller shows the advert, so an early event is not
  // missed.
  for (const auto event : {closingEvent, AdMobAsV3::FAILED_LOAD}) waiting_.on(game_.adMob(), event, [this] { end(); });
}

void AdvertBreak::end() {
  waiting_.clear();
  underWay_ = false;
  game_.setPreloaderActive(false);
  game_.activateSound(true);
  // The follow-up is taken out of `then_` before it runs, because it may request another advert
  // and store a new one.
  if (const auto then = std::exchange(then_, {})) then();
}

}  // namespace ladle
