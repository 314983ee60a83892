#pragma once

#include <functional>
#include <string>

namespace ladle {

/// Where the local stand-ins for the ad network and the rating service show their placeholders. Each screen is closed
/// by the player's presses and then calls back once.
class StandInScreens {
 public:
  struct RateDialog {
    std::string title;
    std::string message;
    std::string rateLabel;
    std::string laterLabel;
    std::string neverLabel;
  };
  enum class RateChoice { Rate, Later, Never };

  virtual ~StandInScreens() = default;

  /// A full-screen placeholder advert. A rewarded one calls `earned` once it has been watched long enough.
  virtual void showAdvert(bool rewarded, std::function<void()> earned, std::function<void()> closed) = 0;
  virtual void showConsentForm(std::function<void()> closed) = 0;
  virtual void showRateDialog(const RateDialog& dialog, std::function<void(RateChoice)> chosen) = 0;
};

}  // namespace ladle
