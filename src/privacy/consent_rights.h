#pragma once

#include <array>
#include <string_view>

namespace ladle {

/// The rights that follow from where the player is, whether the player is an adult and, in the EU, the publisher's
/// IAB TCF strings, in which only the legitimate interests decide purposes 3, 4 and 7.
struct ConsentRights {
  static constexpr int kPurposes = 10;
  using Flags = std::array<bool, kPurposes>;

  /// Flag n - 1 is purpose n; a short string leaves the rest false, and only the first ten characters count.
  static Flags flagsOf(std::string_view tcf);

  bool storage() const;
  bool createPersonalisedAds() const;
  bool selectPersonalisedAds() const;
  bool measureAdPerformance() const;

  bool gdpr = false;  ///< the region was "EU"
  bool adult = true;  ///< no under-age answer was given
  Flags publisherConsent{};
  Flags legitimateInterest{};

 private:
  bool euAdultGrants(int purpose) const;
};

}  // namespace ladle
