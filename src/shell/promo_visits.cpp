/*
 * Turns the promotion's events and the application's activation into two flags, one for a
 * promotion being shown or followed and one for the sound owed back. A click sets both and
 * silences the game; the first dismissal or activation after it takes the second flag, so the
 * sound is restored at most once for a click.
 */
#include "shell/promo_visits.h"

#include "ads/ad_mob_as_v3.h"
#include "display/runtime.h"
#include "promo/orvane.h"
#include "shell/game_main.h"
#include "shell/leave_ui.h"

namespace ladle {
namespace {

constexpr int kPriority = 10;

}  // namespace

PromoVisits::PromoVisits(GameMain& game) : game_(game) {
  const auto on = [this](std::string_view event, auto handler) {
    hooks_.on(Orvane::DISPACHER(), event, handler, kPriority);
  };
  for (const auto event : {Orvane::MORE_APPS_CLICKED, Orvane::BANNER_CLICKED, Orvane::INTERSTITIAL_CLICKED}) {
    on(event, [this] { clicked(); });
  }
  on(Orvane::INTERSTITIAL_DISPLAYED, [this] { displayed(); });
  on(Orvane::MORE_APPS_DISMISSED, [this] { dismissed(); });
  on(Orvane::INTERSTITIAL_DISMISSED, [this] {
    dismissed();
    orvaneInterstitial_ = false;
  });
  hooks_.on(runtime(), events::kActivate, [this] { orvaneOnActivate(); });
}

void PromoVisits::displayed() { orvaneInterstitial_ = true; }

void PromoVisits::clicked() {
  orvaneOutClick_ = orvaneInterstitial_ = true;
  game_.activateSound(false);
}

void PromoVisits::dismissed() {
  if (std::exchange(orvaneOutClick_, false)) game_.activateSound(true);
  game_.adMob().setVisibility(true);
}

// The flag is taken before the panel is asked, so it is gone even when a panel is up and the sound
// is left to it.
void PromoVisits::orvaneOnActivate() {
  // A resume panel brings the sound back itself.
  if (std::exchange(orvaneOutClick_, false) && !game_.leaveui().resumeOn()) game_.activateSound(true);
}

}  // namespace ladle
