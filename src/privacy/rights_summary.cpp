/*
 * Takes a snapshot of the consent state for the debug log. The values come from two shared
 * objects, the start-up facts and the rights derived for adverts, both held as const references.
 * Each line is joined into one string by `words` before it goes to `boot.log_trace`, with the
 * banner first to mark where a snapshot begins.
 */
#include "privacy/rights_summary.h"

#include <optional>
#include <string>

#include "privacy/advert_consent.h"
#include "privacy/boot_up.h"
#include "privacy/words.h"

namespace ladle {
namespace {

// The view points into the string inside `text`, so it is valid only while that optional lives.
// The calls below use it within the same full expression, which keeps a returned temporary alive
// long enough.
std::string_view orNone(const std::optional<std::string>& text) { return text ? std::string_view(*text) : "none"; }

}  // namespace

void logRightsSummary(std::string_view banner) {
  const BootUp& boot = BootUp::instance();
  const AdvertConsent& rights = AdvertConsent::instance();
  // Asked once, so that the write and read values logged below come from the same answer.
  const auto store = boot.promotionStoreAccess();
  // A store that is not there can neither write nor read.
  const std::string write = store ? words(store->write) : "0";
  const std::string read = store ? words(store->read) : "0";
  boot.log_trace(words("==== ", banner, " ===="));
  boot.log_trace(words("rights: storage ", rights.storageSupported(), " create ",
                       rights.createPersonalisedAdsSupported(), " select ", rights.selectPersonalisedAdsSupported(),
                       " measure ", rights.measureAdPerformanceSupported()));
  // The under-age tag is worked out here: it holds only when `gdprSupported` is true and
  // `ageToConsent` is false.
  boot.log_trace(words("gdprSupported ", rights.gdprSupported(), " ageToConsent ", rights.ageToConsent(),
                       " allEnabled ", rights.allEnabled(), " under-age tag ",
                       rights.gdprSupported() && !rights.ageToConsent()));
  boot.log_trace(words("content rating ", boot.getContentRating(), " region ", orNone(boot.approximativeRegion()),
                       " agree ", boot.agree(), " isInit ", boot.isInit(), " isIBA ", boot.isIBA(), " os ", boot.os(),
                       " fundingChoice ", boot.isFundingChoice(), " skipFundingChoice ", boot.isSkipFundingChoice()));
  boot.log_trace(words("advertiserId ", orNone(boot.advertiserId()), " trackingId ", orNone(rights.getTrackingId())));
  boot.log_trace(words("installed games write ", write, " read ", read));
  boot.log_trace(words("isCoppa ", boot.isCoppa(), " isCoppaEU ", boot.isCoppaEU(), " isCoppaWR ", boot.isCoppaWR()));
}

}  // namespace ladle
