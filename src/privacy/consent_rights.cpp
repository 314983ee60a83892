/*
 * Derives the advertising rights from region, age and the two sets of purpose flags; within the
 * EU, storage is the gate for the other rights.
 */
#include "privacy/consent_rights.h"

namespace ladle {
namespace {

// The purposes that the rights ask for, as the IAB TCF numbers them.
constexpr int kStoreOnDevice = 1;
constexpr int kCreateProfile = 3;
constexpr int kSelectAds = 4;
constexpr int kMeasureAds = 7;

}  // namespace

ConsentRights::Flags ConsentRights::flagsOf(std::string_view tcf) {
  Flags flags{};
  for (std::size_t i = 0; i < flags.size() && i < tcf.size(); ++i) flags[i] = tcf[i] == '1';
  return flags;
}

// Purposes count from 1 and flags from 0, so `purpose` must lie between 1 and 10.
bool ConsentRights::euAdultGrants(int purpose) const { return storage() && legitimateInterest[purpose - 1]; }

bool ConsentRights::storage() const {
  if (!gdpr) return true;
  // Either flag is enough for purpose 1, but never for a minor.
  return adult && (publisherConsent[kStoreOnDevice - 1] || legitimateInterest[kStoreOnDevice - 1]);
}

bool ConsentRights::createPersonalisedAds() const { return !gdpr || euAdultGrants(kCreateProfile); }

bool ConsentRights::selectPersonalisedAds() const { return !gdpr || euAdultGrants(kSelectAds); }

// Outside the EU this right alone depends on age.
bool ConsentRights::measureAdPerformance() const { return gdpr ? euAdultGrants(kMeasureAds) : adult; }

}  // namespace ladle
