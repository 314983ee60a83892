#pragma once

#include <string_view>

#include "display/event_dispatcher.h"

namespace ladle {

/// The ad wrapper, for a device without an ad network: every request fails at once.
class AdMobAsV3 : public EventDispatcher {
 public:
  static constexpr std::string_view SCREEN_DISMISSED = "SCREEN_DISMISSED";
  static constexpr std::string_view FAILED_LOAD = "FAILED_LOAD";
  static constexpr std::string_view REWARDED_CLOSED = "REWARDED_CLOSED";

  bool isSupported() const { return false; }
  void showInterstitialAd([[maybe_unused]] bool displayLoadMc = false) { dispatchEvent(FAILED_LOAD); }
  void showRewardAd() { dispatchEvent(FAILED_LOAD); }
  bool didReceiveReward() const { return false; }
  /// Shows or hides the banner.
  void setVisibility(bool) {}
};

}  // namespace ladle
