/*
 * Turns the player's consent into an ad request, its configuration and log lines, without calling
 * the network itself. The rating is settled first, then a single chain of conditions picks the
 * privacy treatment.
 */
#include "ads/ad_request.h"

namespace ladle {
namespace {

// Matches exact capitals; a name not listed here becomes Unspecified and sets no named limit.
ContentRating ratingNamed(const std::string& name) {
  if (name == "T") return ContentRating::T;
  if (name == "PG") return ContentRating::PG;
  if (name == "G") return ContentRating::G;
  if (name == "MA") return ContentRating::MA;
  return ContentRating::Unspecified;
}

}  // namespace

PreparedRequest prepareRequest(const AdConsent& consent, std::string& lastRating, AdConfiguration current,
                               const std::vector<std::string>& testDevices) {
  PreparedRequest prepared;
  // A consent naming PG makes PG the rating of later requests too, until another consent names a
  // different one.
  if (!consent.contentRating.empty()) lastRating = consent.contentRating;
  prepared.log.push_back("Content Rating : " + lastRating);
  current.maxContentRating = ratingNamed(lastRating);

  // The first treatment that applies, from the strictest down.
  if (consent.isCoppaEU) {
    current.underAgeOfConsent = true;
    prepared.log.emplace_back("tag for under age for consent ads served");
  } else if (consent.isCoppa) {
    current.childDirected = true;
    prepared.log.emplace_back("child directed ads served for USA");
  } else if (consent.isCoppaWR) {
    prepared.request.nonPersonalised = true;
    // With isIBA false, isFundingChoice alone leads to normal adverts; adding isSkipFundingChoice
    // brings the request back to this branch.
    prepared.log.emplace_back("NPA served for world");
  } else if (!consent.isIBA && (!consent.isFundingChoice || consent.isSkipFundingChoice)) {
    prepared.request.nonPersonalised = true;
    prepared.log.emplace_back("NPA Old Consent Setup");
  } else {
    prepared.log.emplace_back("normal ads served");
  }
  current.testDevices = testDevices;
  prepared.configuration = std::move(current);
  return prepared;
}

}  // namespace ladle
