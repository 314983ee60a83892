#pragma once

#include "platform/native/stand_in_screens.h"

namespace ladle {

/// Shows the stand-ins' placeholders on top of the stage, above all that the game puts there, as a device's own
/// advert and dialogs would lie over the game.
class StandInScreensOnStage : public StandInScreens {
 public:
  static constexpr const char* kInterstitial = "ads/stand_in_interstitial";
  static constexpr const char* kRewarded = "ads/stand_in_rewarded";
  static constexpr const char* kConsentForm = "ads/stand_in_consent";
  static constexpr const char* kRateDialog = "ads/stand_in_rate";

  void showAdvert(bool rewarded, std::function<void()> earned, std::function<void()> closed) override;
  void showConsentForm(std::function<void()> closed) override;
  void showRateDialog(const RateDialog& dialog, std::function<void(RateChoice)> chosen) override;
};

}  // namespace ladle
