/*
 * Turns requests for interstitials, rewarded adverts and banners into ad network calls, and the
 * network's answers into events. Once consent is settled, initialise() follows the application's
 * events and starts the network, whose answer lets adsInitialised() create the advert objects and
 * begin loading. showAds_, the time since the last activation and a count kept for the whole run
 * decide whether an interstitial may load or show; a polling timer or a frame-counted overlay
 * bridges the wait for it. Events are sent synchronously, so a listener can call back in before
 * the sending method has finished.
 */
#include "ads/ad_mob_as_v3.h"

#include <cmath>
#include <exception>

#include "ads/ad_request.h"
#include "ads/loading.h"
#include "ads/nnetwork.h"
#include "display/clip.h"
#include "display/runtime.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/native_services.h"
#include "platform/network.h"
#include "privacy/boot_up.h"
#include "privacy/document.h"

namespace ladle {
namespace {

constexpr int kOverlaySeconds = 3;
constexpr Millis kTransitionStartDelay = 900;  ///< before every fade
constexpr Millis kTransitionDelay = 100;       ///< the length of every fade
constexpr Millis kForcedCloseDelay = 2000;     ///< after a dismissal, whatever a fade left behind goes
constexpr Millis kWaitTick = 1000;
constexpr Millis kReadyWaitTick = 3000;
constexpr Millis kShortestBannerDelay = 1000;
constexpr double kAdditionalHeight = 8;  ///< the coloured strip, in screen pixels
constexpr int kSubBannerSpace = 16;      ///< added to the banner's height behind it, in screen pixels

constexpr const char* kBlackLayer = "ads/black_layer";  ///< over the game while an interstitial is up
constexpr const char* kBannerBack = "ads/banner_back";
constexpr const char* kBannerStripe = "ads/banner_stripe";

/// The run's count of interstitials shown, shared by all wrappers.
struct ShownCount {
  int shown = 0;
};
// Says that a wrapper was constructed, not that the network is ready: the constructor sets it
// before looking for a network.
struct Initialised {
  bool made = false;
};

int& interstialShowedUp() { return runtime().service<ShownCount>().shown; }

}  // namespace

AdMobAsV3::AdMobAsV3(Document& document, Units units, AdConsentReader consent, bool preloadInterstitial)
    : document_(document),
      units_(std::move(units)),
      consent_(std::move(consent)),
      stageWidth_(kStageWidth),
      stageHeight_(kStageHeight) {
  runtime().service<Initialised>().made = true;
  preloadInterstitial_ = preloadInterstitial;
  adIsVisible_ = true;
  network_ = platform().native().adNetwork;
  if (!network_) {
    note("AdMob is not supported on this platform.");
    return;
  }
  BootUp& sequence = BootUp::instance();
  if (sequence.isInit()) {
    initialise();
  } else {
    waitingForConsent_.on(sequence, BootUp::CONSENT_ACQUIRE, [this] { initialise(); });
  }
}

AdMobAsV3::~AdMobAsV3() {
  // The stage owns these layers and the wrapper merely refers to them, so without this loop they
  // would outlast it on screen.
  for (const Ref<Node>& layer : {Ref<Node>(loadingMc_.get()), transitionRec_, secondBanner_, subBanner_}) {
    if (layer) layer->remove();
  }
}

bool AdMobAsV3::isInit() { return runtime().service<Initialised>().made; }

void AdMobAsV3::note(std::string_view line) { platform().log().note("[AdMob] " + std::string(line)); }

// Initialisation and the application's comings and goings

void AdMobAsV3::initialise() {
  note(std::string("consent acquired with IBA value : ") + (consent_().isIBA ? "true" : "false"));
  waitingForConsent_.clear();
  note("Init AdMob...");
  // Followed before the network starts, so that a pause during its start-up is already noticed. On
  // a platform without a network this is never reached, and ACTIVATE_ON is never sent.
  followApplication();
  network_->initialise(application_.guard([this] { adsInitialised(); }));
}

// Runs as the network's answer to initialise(). Until then interstitial_ and rewardedVideoAd_ are
// null, which the request methods test for. Callbacks that touch this object go through
// application_.guard; those that merely log do not.
void AdMobAsV3::adsInitialised() {
  if (network_->supportsInterstitials()) {
    interstitial_ = network_->makeInterstitial(
        units_.interstitial, {.loaded = [] { note("Interstitial Received"); },
                              .failedToShow = application_.guard([this](int code) { onInterstitialFailed(code); }),
                              .shown = application_.guard([this] { onInterstitialShown(); }),
                              .rewarded = {},
                              .dismissed = application_.guard([this] { onInterstitialDismissed(); })});
    if (preloadInterstitial_) {
      note("preloading interstitial");
      loadInterstitialAd(false, 0, true);
    }
  }
  if (!units_.rewarded.empty() && network_->supportsRewarded()) {
    rewardedVideoAd_ = network_->makeRewarded(
        units_.rewarded,
        {.loaded = application_.guard([this] {
           rewardAdLoaded_ = true;
           note("Reward Received");
           dispatchEvent(REWARDED_RECEIVED);
         }),
         .failedToShow = application_.guard([this](int code) { onRewardedFailed(code); }),
         .shown = application_.guard([this] { onRewardedShown(); }),
         .rewarded = application_.guard([this](int amount, const std::string& type) { onRewarded(amount, type); }),
         .dismissed = application_.guard([this] { onRewardedDismissed(); })});
    rewardVideoLoadNewOne();
  }
  if (!units_.banner.empty()) makeBannerView();
}

// Between deactivation and activation showAds_ is false, and requests to show an advert return
// without an event. deactivateMode_ is a separate flag because the overlay and the wait timer also
// stop counting in the background, while exiting just blocks new adverts.
void AdMobAsV3::followApplication() {
  application_.on(runtime(), events::kDeactivate, [this] {
    note("onDeactivate AdMob");
    showAds_ = false;
    deactivateMode_ = true;
  });
  application_.on(runtime(), events::kExiting, [this] {
    note("onExiting AdMob");
    showAds_ = false;
  });
  application_.on(runtime(), events::kActivate, [this] { onActivate(); });
}

void AdMobAsV3::onActivate() {
  note("onActivate AdMob");
  timerLastActivate_ = now();
  showAds_ = true;
  deactivateMode_ = false;
  // A timer still pending on return is dropped and reported as failed. The flag is lowered before
  // the events go out, so a listener that starts a new wait keeps its timer and flag.
  if (std::exchange(timerRunning_, false)) {
    timer_.clear();
    sendFailed(true);
  }
  dispatchEvent(ACTIVATE_ON);
}

// Requests

AdRequest AdMobAsV3::newRequest() {
  PreparedRequest prepared = prepareRequest(consent_(), contentRating_, network_->configuration(), units_.testDevices);
  for (const std::string& line : prepared.log) note(line);
  // Must be in place before the caller passes the request to load(): the rating and the age tags
  // travel in the configuration, not in the request.
  network_->setConfiguration(prepared.configuration);
  return prepared.request;
}

// The pause is strict: after an activation at 10000 ms a loaded interstitial is due from 17001 ms,
// not at 17000.
bool AdMobAsV3::interstitialDue() const {
  return interstitial_ && interstitial_->isLoaded() && showAds_ && now() - timerLastActivate_ > ACTIVATE_TIME_DELAY;
}

void AdMobAsV3::sendFailed(bool timerEnded) {
  dispatchEvent(FAILED_LOAD);
  if (timerEnded) dispatchEvent(TIMER_ENDED);
}

// Interstitials

void AdMobAsV3::loadInterstitialAd(bool autoDisplay, int maxDelaySecond, bool preload) {
  if (!showAds_) return note("show ads false");
  if (!network_ || !network_->supportsInterstitials()) {
    note("Interstitials Ad not supported");
    return sendFailed();
  }
  // The limit is tested when loading, not when showing: with 7 shown a load goes through, with 8
  // it ends in FAILED_LOAD. Interstitials of other wrappers count too.
  if (interstialShowedUp() >= interstialShowedUpMax) {
    note("reached Maximum Interstitial Limit");
    return sendFailed();
  }
  if (!interstitial_) return;  // asked before the network is ready
  if (!autoDisplay && preload) return preloadInterstitial();
  if (!autoDisplay) return loadAndWait(maxDelaySecond);
  try {
    interstitial_->load(newRequest());
    ++interstialShowedUp();
  } catch (const std::exception&) {
    sendFailed();
  }
}

void AdMobAsV3::preloadInterstitial() {
  if (isInterstitialReady()) return note("preloading ad load interstitial already ready");
  try {
    note("preloading ad load interstitial");
    interstitial_->load(newRequest());
  } catch (const std::exception& error) {
    note(std::string("error preloading ad load interstitial , error : ") + error.what());
    sendFailed();
  }
}

// Leaves out the pause after an activation that interstitialDue() adds, so true here does not
// promise that a show will succeed.
bool AdMobAsV3::isInterstitialReady() const {
  const bool ready = showAds_ && interstitial_ && interstitial_->isLoaded();
  note(ready ? "pending interstitial ready!" : "pending interstitial not ready!");
  return ready;
}

// Polls for the interstitial and shows it once loaded. One that is ready beforehand is shown at
// the first tick, after 3000 ms; otherwise a load starts and the timer looks once a second, for
// maxDelaySecond foreground ticks.
void AdMobAsV3::loadAndWait(int maxDelaySecond) {
  Millis tick = kReadyWaitTick;
  int ticks = 1;
  if (!isInterstitialReady()) {
    try {
      note("load interstitial");
      interstitial_->load(newRequest());
    } catch (const std::exception& error) {
      note(std::string("error to load interstitial, error : ") + error.what());
      return sendFailed();
    }
    tick = kWaitTick;
    ticks = maxDelaySecond;  // 0: without end
  } else {
    note("interstitial ready");
  }
  timer_.clear();
  timerRunning_ = true;
  auto left = std::make_shared<int>(ticks);
  timer_.every(tick, [this, left] {
    // The timer is stopped before the show, whose events may lead a listener to start another. The
    // show still applies the pause after an activation, so it can end in FAILED_LOAD.
    if (interstitial_->isLoaded() && showAds_) {
      timer_.clear();
      timerRunning_ = false;
      showInterstitialAd();
      return note("timer interstitial stopped");
    }
    if (deactivateMode_) {
      if (*left > 0) ++*left;  // time in the background does not count
      note("timer is extended");
    } else {
      note("timer interstitial not ready");
    }
    // A count of 0 is left alone and never runs out. Starting from 5, the fifth foreground tick
    // reaches 0 and the wait fails; a background tick adds one above and takes one here, so 5
    // stays 5.
    if (*left == 0 || --*left > 0) return;
    timer_.clear();
    timerRunning_ = false;
    sendFailed(true);
    note("Timer interstitial ended");
  });
}

// The banner and its strips go before it is known whether the interstitial can be shown, so they
// are gone even when this ends in FAILED_LOAD. With the overlay, readiness is tested when its run
// ends, not now.
void AdMobAsV3::showInterstitialAd(bool displayLoadMc) {
  if (!showAds_) return;
  if (!network_ || !network_->supportsInterstitials()) {
    note("Interstitials not supported");
    return sendFailed();
  }
  note("pending interstitial showed!");
  destroyAd();
  if (displayLoadMc) return startOverlayRun();
  if (interstitialDue()) return showInterstitialNow();
  note("interstitial not ready or loadinterstitial was set autodisplay to true");
  sendFailed();
}

void AdMobAsV3::showInterstitialNow() {
  // Counted before show(), and not taken back in onInterstitialFailed(), so a failed show also
  // uses up a place.
  ++interstialShowedUp();
  interstitial_->show();
}

void AdMobAsV3::startOverlayRun() {
  if (loadingMc_) loadingMc_->remove();  // one overlay at a time, whoever asked twice
  auto made = createSymbol(Loading::kSymbol);
  auto* overlay = dynamic_cast<Loading*>(made.get());
  made->setName("loadingMessageAd");
  made->setPosition({0, 0});
  made->setSize(stageWidth_, stageHeight_);
  stage().add(std::move(made));
  loadingMc_ = overlay;
  frameLoaded_ = 0;
  percentage_ = 0;
  overlayRun_.clear();
  overlayRun_.onTick([this] { showLoadingCallBack(); });
}

// Counts frames, not time, and skips those in the background. At 30 frames a second the total
// would be 90: frame 89 gives 98 percent and goes on, frame 90 gives 100 and ends the run.
void AdMobAsV3::showLoadingCallBack() {
  const int total = kFramesPerSecond * kOverlaySeconds;
  if (!deactivateMode_) ++frameLoaded_;
  percentage_ = static_cast<double>(frameLoaded_) / total;
  if (Loading* overlay = loadingMc_.get()) overlay->showProgress(percentage_);
  note("percentage : " + std::to_string(percentage_));
  if (std::floor(percentage_ * 100) < 100) return;
  // Stopped before the outcome is handled, or the next tick would show the advert or report the
  // failure again.
  overlayRun_.clear();
  if (!interstitial_) {
    note("showLoadingCallBack error");
    return endOverlayRun();
  }
  if (!interstitialDue()) return endOverlayRun();
  note("show interstitial now");
  document_.setPreloaderActive(true);
  showInterstitialNow();
}

void AdMobAsV3::endOverlayRun() {
  note("interstitial not ready or loadinterstitial was set autodisplay to true");
  sendFailed(true);
  if (Loading* overlay = loadingMc_.get(); overlay && overlay->onStage()) {
    fadeOut(*overlay, [this] { closeMcLoading(); });
  }
}

// Waits 900 ms, fades from 1 to 0 within 100 ms, then calls `done`, about a second after the call.
// The node is held as a Ref and tested because it can go away meanwhile.
void AdMobAsV3::fadeOut(Node& node, std::function<void()> done) {
  Ref<Node> faded = node;
  fades_.after(kTransitionStartDelay, [this, faded, done = std::move(done)] {
    fades_.tween(
        1, 0, kTransitionDelay,
        [faded](double alpha) {
          if (faded) faded->setAlpha(alpha);
        },
        done);
  });
}

// Removes the overlay at once and starts fading the black layer. Either may be missing, which lets
// the forced close run this again after the normal close has done its work.
void AdMobAsV3::closeMcLoading() {
  note("closeMcLoading called");
  if (Node* layer = transitionRec_.get(); layer && layer->onStage()) {
    fadeOut(*layer, [this] {
      if (transitionRec_) transitionRec_->remove();
    });
  } else {
    note("transitionRec doesnt exist");
  }
  if (Loading* overlay = loadingMc_.get(); overlay && overlay->onStage()) overlay->remove();
  loadingMc_ = {};
}

void AdMobAsV3::onInterstitialShown() {
  note("Interstitial Opened");
  dispatchEvent(SCREEN_PRESENTED);
  note("Adding black transition scene");
  if (transitionRec_) transitionRec_->remove();
  transitionRec_ = &stage().add(createSymbol(kBlackLayer));
  if (Loading* overlay = loadingMc_.get(); overlay && overlay->onStage()) overlay->showBackgroundOnly();
}

void AdMobAsV3::onInterstitialFailed(int code) {
  note("ERROR receiving Interstitial Ad, error code: '" + std::to_string(code) + "'");
  dispatchEvent(FAILED_LOAD);
  if (Loading* overlay = loadingMc_.get(); overlay && overlay->onStage()) overlay->remove();
}

void AdMobAsV3::onInterstitialDismissed() {
  note("Interstitial Closed.");
  dispatchEvent(SCREEN_DISMISSED);
  if (preloadInterstitial_) {
    // The advert may have put the application in the background and left showAds_ false, which
    // would make the load below return at once.
    showAds_ = true;
    note("preloading next interstitial");
    loadInterstitialAd(false, 0, true);
  }
  // With the overlay up, it has faded after about 1000 ms, closeMcLoading() then fades the black
  // layer until about 2000 ms, and the forced close follows at 2900 ms. Without it the black layer
  // fades alone.
  if (Loading* overlay = loadingMc_.get(); overlay && overlay->onStage()) {
    fadeOut(*overlay, [this] { closeMcLoading(); });
    timerBlackScreen_.clear();
    timerBlackScreen_.after(kTransitionStartDelay + kForcedCloseDelay, [this] {
      note("forcing close");
      closeMcLoading();
    });
  } else if (Node* layer = transitionRec_.get()) {
    fadeOut(*layer, [this] {
      if (transitionRec_) transitionRec_->remove();
    });
  }
}

// Rewarded adverts

void AdMobAsV3::showRewardAd() {
  rewardReceived_ = false;  // an earlier reward must not answer for this attempt
  if (!showAds_) return;
  if (!network_ || !network_->supportsRewarded()) {
    note("Reward Ad not supported");
    return sendFailed();
  }
  if (!rewardedVideoAd_) return sendFailed();
  if (rewardedVideoAd_->isLoaded() && now() - timerLastActivate_ > ACTIVATE_TIME_DELAY_REWARD) {
    note("Show Reward Ad");
    return rewardedVideoAd_->show();
  }
  sendFailed();
  note("The rewarded video is not yet preloaded!");
  if (!platform().network().reachable()) NNetwork::open(stage());
}

void AdMobAsV3::rewardVideoLoadNewOne() {
  // A raised rewardAdLoaded_ keeps an advert that is ready from being replaced, so callers lower
  // it before they ask for the next one.
  if (rewardAdLoaded_ || units_.rewarded.empty() || !rewardedVideoAd_) return;
  try {
    rewardedVideoAd_->load(newRequest());
  } catch (const std::exception&) {
    // The next load moment tries again.
  }
}

void AdMobAsV3::onRewardedFailed(int code) {
  note("ERROR receiving Reward Ad, error code: '" + std::to_string(code) + "'");
  dispatchEvent(FAILED_LOAD);
  // The advert that failed is spent: without a fresh load nothing could be unlocked for the rest of the run.
  rewardAdLoaded_ = false;
  rewardVideoLoadNewOne();
}

void AdMobAsV3::onRewardedShown() {
  note("Reward Opened");
  dispatchEvent(REWARDED_OPENED);
  // Lowered on opening and raised by onRewarded(). The dismissal leaves it alone, so a
  // REWARDED_CLOSED listener can ask didReceiveReward().
  rewardReceived_ = false;
  rewardAdLoaded_ = false;
}

void AdMobAsV3::onRewarded(int amount, const std::string& type) {
  note("Reward amount " + std::to_string(amount) + " won for type " + type);
  rewardReceived_ = true;
  dispatchEvent(REWARDED_REWARDED);
}

void AdMobAsV3::onRewardedDismissed() {
  note("Rewarded video closed.");
  dispatchEvent(REWARDED_CLOSED);
  rewardAdLoaded_ = false;
  showAds_ = true;
  note("Preloading next reward");
  rewardVideoLoadNewOne();
}

// The banner, and its two backdrop strips across the stage

void AdMobAsV3::makeBannerView() {
  adView_ = network_->makeBanner(
      units_.banner,
      {.loaded = application_.guard([this](int width, int height) {
         note("Banner Received");
         note("Banner Dimensions: " + std::to_string(width) + " x " + std::to_string(height));
         drawStrips(width, height);
       }),
       .failed = [](int code) { note("Error receiving banner ad, error code: " + std::to_string(code)); },
       .opened = [] { note("Banner Opened"); },
       .closed = [] { note("Banner Closed."); }});
}

void AdMobAsV3::showBanner(BannerAd::Edge edge) {
  if (!showAds_) return;
  if (units_.banner.empty()) return note("[WARNING] no banner Id set in constructor!");
  if (!adView_) makeBannerView();
  if (!adView_) return;
  adView_->load(newRequest());
  adView_->place(edge);
  note(edge == BannerAd::Edge::Top ? "->display ad top..." : "->display ad bottom center...");
  bannerPosition_ = edge;
  adView_->setVisible(true);
}

// Sizes the strips in stage units from screen pixels. On a stage 640 units high and a screen of
// 1280 pixels, a pixel is 0.5 units: a 100-pixel banner gets a back of (100 + 16) * 0.5 = 58 and a
// stripe of 4. At the bottom they start at 582 and 578, at the top at 0 and 58. A screen height of
// 0 falls back to one unit per pixel.
void AdMobAsV3::drawStrips(int, int bannerHeight) {
  removeStrips();
  const int screenHeight = platform().device().info().screenHeight;
  const double unitsPerPixel = screenHeight > 0 ? stageHeight_ / screenHeight : 1;
  const double backHeight = (bannerHeight + kSubBannerSpace) * unitsPerPixel;
  const double stripeHeight = kAdditionalHeight * unitsPerPixel;
  const bool top = bannerPosition_ == BannerAd::Edge::Top;  // a strip that comes with no request lies at the bottom
  Node& back = stage().add(createSymbol(kBannerBack));
  back.setPosition({0, top ? 0 : stageHeight_ - backHeight});
  back.setSize(stageWidth_, backHeight);
  Node& stripe = stage().add(createSymbol(kBannerStripe));
  stripe.setPosition({0, top ? backHeight : stageHeight_ - backHeight - stripeHeight});
  stripe.setSize(stageWidth_, stripeHeight);
  subBanner_ = back;
  secondBanner_ = stripe;
}

void AdMobAsV3::removeStrips() {
  for (Ref<Node>* strip : {&subBanner_, &secondBanner_}) {
    if (*strip) (*strip)->remove();
    *strip = {};
  }
}

void AdMobAsV3::refreshAd() {
  note("Refreshing banner ad.");
  if (adView_) adView_->load(newRequest());
}

void AdMobAsV3::setVisibility(bool visible) {
  note("Toggle visibility.");
  for (const Ref<Node>& strip : {subBanner_, secondBanner_}) {
    if (!strip) continue;
    if (visible) strip->raise();
    strip->setVisible(visible);
  }
  if (!adView_) {
    note("cant change visibility - do you have an ad loaded?");
    // Strips with no view behind them belong to no banner, so they go, and adIsVisible_ keeps its
    // value.
    return removeStrips();
  }
  adIsVisible_ = visible;
  adView_->setVisible(visible);
}

void AdMobAsV3::toggleAdVisibility() {
  const bool was = adIsVisible_;
  setVisibility(!adIsVisible_);
  if (!adView_) adIsVisible_ = was;
}

void AdMobAsV3::destroyAd() {
  note("Destroying ad.**");
  adView_.reset();
  bannerPosition_.reset();
  removeStrips();
  // Sent after the view, position and strips are cleared, so a banner that a listener asks for now
  // is not removed by this call.
  dispatchEvent(DESTROY_BANNER);
  note("->ad destroyed");
}

void AdMobAsV3::timerHandlerEndDestroyBannerStart(Millis destroyAdDelayMilliSecond) {
  // A delay of 999 ms, or the default 0, removes the banner at once without TIMER_ENDED; 1000 ms
  // starts the timer.
  if (destroyAdDelayMilliSecond < kShortestBannerDelay) {
    destroyAd();
    return note("failed starting timerHandlerEndDestroyBannerStart function because the delay is below 1 second");
  }
  note("start, timerHandlerEndDestroyBannerStart function");
  timer_.clear();
  timerRunning_ = true;
  timer_.after(destroyAdDelayMilliSecond, [this] {
    timerRunning_ = false;
    note("end, timerHandlerEndDestroyBanner function");
    dispatchEvent(TIMER_ENDED);
    destroyAd();
  });
}

}  // namespace ladle
