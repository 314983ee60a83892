/*
 * Shows or hides the title's rate button and passes its taps to the rating prompt. The constructor
 * listens for the prompt's two events, sets the first visibility from the prompt's stored answers,
 * and then ties the click to displayRating. The listeners only hide the button; nothing here shows
 * it again.
 */
#include "ads/rate_us_btn.h"

#include "ads/ad_mob_as_v3.h"
#include "ads/ad_services.h"
#include "ads/rate_box_example.h"
#include "display/runtime.h"
#include "platform/log.h"

namespace ladle {
namespace {

void note(std::string_view line) { platform().log().note("[RateBox] " + std::string(line)); }

}  // namespace

AdServices& adServices() { return runtime().service<AdServices>(); }

// Decided while it is made, so that the title frame's own rule, which runs later, has the last word.
RateUsBtn::RateUsBtn(const Seed& seed) : Button(seed) {
  note("addStage on button rate us called");
  const AdServices& ads = adServices();
  if (RateBoxExample* prompt = ads.rateBox) {
    hooks().on(*prompt, RateBoxExample::DID_RATE, [this] {
      note("did rate triggered");
      setVisible(false);
    });
    hooks().on(*prompt, RateBoxExample::REVIEW_LIMIT_REACHED, [this] { setVisible(false); });
  }
  const bool supported = ads.adMob && ads.adMob->isSupported();
  // The button starts hidden only when adverts are supported, a prompt exists, and the version is
  // rated or at its limit. Without a prompt it is visible, but a tap does nothing.
  setVisible(!supported || !ads.rateBox ||
             !(ads.rateBox->didRateCurrentVersion() || ads.rateBox->isRatingControllerLimitReached()));
  hooks().on(*this, events::kClick, [this] { displayRating(); });
}

void RateUsBtn::displayRating() {
  RateBoxExample* prompt = adServices().rateBox;
  if (!prompt) return;
  note(std::string("did rate version ") + (prompt->didRateCurrentVersion() ? "true" : "false"));
  prompt->showRatingDialog();
}

}  // namespace ladle
