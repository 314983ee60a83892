#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_consent.h"
#include "display/event_dispatcher.h"
#include "display/hooks.h"
#include "display/lifetime.h"
#include "platform/native/ad_network.h"

namespace ladle {

class Document;
class Loading;
class Node;

/// The game's one gateway to the ad network: interstitials under pacing rules, rewarded adverts that say afterwards
/// whether the reward was earned, and banner operations. Every request is built from the player's consent. Callers
/// learn each outcome only through the events below, sent synchronously from inside the call or the network's answer.
class AdMobAsV3 : public EventDispatcher {
 public:
  static constexpr std::string_view FAILED_LOAD = "FAILED_LOAD";
  static constexpr std::string_view SCREEN_PRESENTED = "SCREEN_PRESENTED";
  static constexpr std::string_view SCREEN_DISMISSED = "SCREEN_DISMISSED";
  static constexpr std::string_view TIMER_ENDED = "TIMER_ENDED";
  static constexpr std::string_view DESTROY_BANNER = "DESTROY_BANNER";
  static constexpr std::string_view ACTIVATE_ON = "ACTIVATE_ON";
  static constexpr std::string_view REWARDED_RECEIVED = "REWARDED_RECEIVED";
  static constexpr std::string_view REWARDED_OPENED = "REWARDED_OPENED";
  static constexpr std::string_view REWARDED_REWARDED = "REWARDED_REWARDED";
  static constexpr std::string_view REWARDED_CLOSED = "REWARDED_CLOSED";
  // Declared for listeners, never sent.
  static constexpr std::string_view LEAVE_APPLICATION = "LEAVE_APPLICATION";
  static constexpr std::string_view REWARDED_STARTED = "REWARDED_STARTED";

  /// Interstitials shown in one run, whatever the number of wrappers.
  static constexpr int interstialShowedUpMax = 8;
  /// After an activation no interstitial is shown for this long, and no rewarded advert for the second.
  static constexpr Millis ACTIVATE_TIME_DELAY = 7000;
  static constexpr Millis ACTIVATE_TIME_DELAY_REWARD = 2000;

  /// The ad units of this build; an empty one means that kind of advert is not used.
  struct Units {
    std::string interstitial;
    std::string rewarded;
    std::string banner;
    std::vector<std::string> testDevices;
  };

  /// Without the platform's ad network it stays inert. Otherwise it initialises once consent is settled.
  AdMobAsV3(Document& document, Units units, AdConsentReader consent, bool preloadInterstitial = true);
  ~AdMobAsV3() override;

  static bool isInit();
  bool isSupported() const { return network_ != nullptr; }

  /// With `displayLoadMc` the loading overlay runs for three seconds first; callers always ask for it.
  void showInterstitialAd(bool displayLoadMc = false);
  void loadInterstitialAd(bool autoDisplay = true, int maxDelaySecond = 0, bool preload = false);
  bool isInterstitialReady() const;
  void setPreloadInterstitial(bool value) { preloadInterstitial_ = value; }

  void showRewardAd();
  void rewardVideoLoadNewOne();
  bool didReceiveReward() const { return rewardReceived_; }
  bool didRewardAdLoaded() const { return rewardAdLoaded_; }
  bool isRewardAdLoaded() const { return rewardedVideoAd_ && rewardedVideoAd_->isLoaded(); }

  void showAdTop() { showBanner(BannerAd::Edge::Top); }
  void showAdBottom() { showBanner(BannerAd::Edge::Bottom); }
  void refreshAd();
  void setVisibility(bool visible);
  void toggleAdVisibility();
  void destroyAd();
  void timerHandlerEndDestroyBannerStart(Millis destroyAdDelayMilliSecond = 0);

  void closeMcLoading();

  /// The application is in the background.
  bool deactivateMode() const { return deactivateMode_; }
  /// The overlay of the interstitial request under way, while it is up.
  Loading* loadingMc() const { return loadingMc_.get(); }

 private:
  void initialise();
  void adsInitialised();
  void followApplication();
  void onActivate();

  AdRequest newRequest();
  bool interstitialDue() const;
  void sendFailed(bool timerEnded = false);

  void preloadInterstitial();
  void loadAndWait(int maxDelaySecond);
  void startOverlayRun();
  void showLoadingCallBack();
  void endOverlayRun();
  void showInterstitialNow();
  void fadeOut(Node& node, std::function<void()> done);

  void onInterstitialShown();
  void onInterstitialFailed(int code);
  void onInterstitialDismissed();
  void onRewardedFailed(int code);
  void onRewardedShown();
  void onRewarded(int amount, const std::string& type);
  void onRewardedDismissed();

  void makeBannerView();
  void showBanner(BannerAd::Edge edge);
  void drawStrips(int bannerWidth, int bannerHeight);
  void removeStrips();

  static void note(std::string_view line);

  Document& document_;
  Units units_;
  AdConsentReader consent_;
  std::shared_ptr<AdNetwork> network_;

  bool adIsVisible_ = true;
  bool rewardReceived_ = false;
  std::unique_ptr<BannerAd> adView_;
  std::unique_ptr<FullScreenAd> interstitial_;
  std::unique_ptr<FullScreenAd> rewardedVideoAd_;
  Millis timerLastActivate_ = 0;
  bool deactivateMode_ = false;
  bool showAds_ = true;
  bool preloadInterstitial_ = false;
  bool rewardAdLoaded_ = false;
  std::string contentRating_ = "T";
  std::optional<BannerAd::Edge> bannerPosition_;  ///< while a banner is asked for
  double stageWidth_;
  double stageHeight_;
  int frameLoaded_ = 0;
  double percentage_ = 0;

  Ref<Loading> loadingMc_;
  Ref<Node> transitionRec_;
  Ref<Node> secondBanner_;
  Ref<Node> subBanner_;

  Hooks application_;
  Hooks waitingForConsent_;
  Hooks timer_;  ///< one slot, shared by the load-and-wait timer and the banner-removal timer
  bool timerRunning_ = false;
  Hooks overlayRun_;
  Hooks timerBlackScreen_;
  Hooks fades_;
};

}  // namespace ladle
