#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "display/event_dispatcher.h"
#include "display/hooks.h"
#include "privacy/consent_rights.h"

namespace ladle {

/// What the player lets the game and its partners do, from the region, the under-age answers and, in the EU, the
/// publisher's IAB TCF strings. It also runs the ad network's consent form, and keeps the id that may be sent as the
/// device's.
class AdvertConsent {
  struct Token {};

 public:
  static constexpr std::string_view COMPLETED = "COMPLETED";
  static constexpr int kNumberPurpose = ConsentRights::kPurposes;
  /// The ad network's statuses: consent is required, or was obtained.
  static constexpr int kStatusRequired = 2;
  static constexpr int kStatusObtained = 3;

  using Flags = ConsentRights::Flags;

  /// Made on the first call, with the region and age of that moment, which hold until the game ends.
  static AdvertConsent& init();
  static AdvertConsent& instance();
  /// Null before `init`.
  static AdvertConsent* find();
  /// Where "COMPLETED" is announced: the consent form's flow has ended, whatever its outcome.
  static EventDispatcher& events();
  /// Whether the device has an ad network.
  static bool isSupported();

  explicit AdvertConsent(Token);

  /// Runs the consent form, shown only while the network's status is `showContentStatus`; ends with "COMPLETED".
  void loadConsent(int showContentStatus = kStatusRequired);
  /// Shows the consent form that the last run of `loadConsent` loaded, once more; nothing where none was loaded. Its
  /// dismissal ends nothing and announces nothing.
  void showConsentForm();
  /// Reads the three publisher strings from the application defaults, where there are any.
  void loadTFCSettings();
  /// -1 without an ad network.
  int consentStatus() const;

  void setPublisherConsent(std::string_view tcf) { rights_.publisherConsent = ConsentRights::flagsOf(tcf); }
  void setPublisherLegitimateInterest(std::string_view tcf) {
    rights_.legitimateInterest = ConsentRights::flagsOf(tcf);
  }
  void setAdvertSpecialFeatures(std::string_view tcf) { advertSpecialFeatures_ = ConsentRights::flagsOf(tcf); }
  const Flags& publisherConsent() const { return rights_.publisherConsent; }
  const Flags& publisherLegitimateInterest() const { return rights_.legitimateInterest; }
  const Flags& advertSpecialFeatures() const { return advertSpecialFeatures_; }

  bool gdprSupported() const { return rights_.gdpr; }
  /// No under-age answer was given: the player counts as an adult.
  bool ageToConsent() const { return rights_.adult; }
  /// Outside the EU and an adult.
  bool allEnabled() const { return allEnabled_; }

  void setTrackingId(std::optional<std::string> id) { trackingId_ = std::move(id); }
  const std::optional<std::string>& getTrackingId() const { return trackingId_; }

  // The rights, worked out at each call.

  bool storageSupported() const { return rights_.storage(); }
  bool basicAdsSupported() const { return true; }
  bool createPersonalisedAdsSupported() const { return rights_.createPersonalisedAds(); }
  bool selectPersonalisedAdsSupported() const { return rights_.selectPersonalisedAds(); }
  bool measureAdPerformanceSupported() const { return rights_.measureAdPerformance(); }

 private:
  void complete(bool readAgain);
  ConsentRights rights_;
  bool allEnabled_ = true;
  int showStatus_ = kStatusRequired;
  bool formLoaded_ = false;
  std::optional<std::string> trackingId_;
  Flags advertSpecialFeatures_{};
  Hooks flow_;
};

}  // namespace ladle
