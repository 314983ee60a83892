/*
 * Checks how consent flags become an advert request: the tags in the configuration, the
 * non-personalised mark and the lines of the log. Each test calls `prepareRequest` directly, with
 * no game running, and passes in the two things that outlive a request, the rating string and the
 * earlier configuration.
 */
#include <gtest/gtest.h>

#include "ads/ad_request.h"

namespace ladle {
namespace {

struct Treatment {
  const char* name;
  AdConsent consent;
  bool underAge;
  bool childDirected;
  bool nonPersonalised;
  const char* said;
};

TEST(AdRequest, GivesExactlyOneTreatmentTheStrictestThatApplies) {
  // The rows run from the strictest treatment to none. The first sets the flags of all three child
  // rules, and only the under-age one may show in the result.
  const Treatment cases[] = {
      {"EU under age wins over US child",
       {.isCoppaEU = true, .isCoppa = true, .isCoppaWR = true},
       true,
       false,
       false,
       "tag for under age for consent ads served"},
      {"US child", {.isIBA = true, .isCoppa = true}, false, true, false, "child directed ads served for USA"},
      {"world child", {.isCoppaWR = true}, false, false, true, "NPA served for world"},
      {"no interest, no form", {}, false, false, true, "NPA Old Consent Setup"},
      {"no interest, form skipped",
       {.isFundingChoice = true, .isSkipFundingChoice = true},
       false,
       false,
       true,
       "NPA Old Consent Setup"},
      {"no interest, but the form ran", {.isFundingChoice = true}, false, false, false, "normal ads served"},
      {"interest allowed", {.isIBA = true}, false, false, false, "normal ads served"},
  };
  for (const Treatment& treatment : cases) {
    std::string rating = "T";
    const PreparedRequest prepared = prepareRequest(treatment.consent, rating, {}, {"device-a"});
    EXPECT_EQ(prepared.configuration.underAgeOfConsent, treatment.underAge) << treatment.name;
    EXPECT_EQ(prepared.configuration.childDirected, treatment.childDirected) << treatment.name;
    EXPECT_EQ(prepared.request.nonPersonalised, treatment.nonPersonalised) << treatment.name;
    EXPECT_EQ(prepared.log.back(), treatment.said) << treatment.name;
    EXPECT_EQ(prepared.configuration.testDevices, std::vector<std::string>{"device-a"}) << treatment.name;
  }
}

TEST(AdRequest, TagsStayOnceSetForLaterRequests) {
  std::string rating = "T";
  const AdConfiguration tagged = prepareRequest({.isCoppaEU = true}, rating, {}, {}).configuration;
  // The earlier configuration goes in as the base. This consent alone would give a normal request,
  // so the under-age tag can only have come from `tagged`.
  const PreparedRequest later = prepareRequest({.isIBA = true}, rating, tagged, {});
  EXPECT_TRUE(later.configuration.underAgeOfConsent);
  EXPECT_FALSE(later.request.nonPersonalised);
}

TEST(AdRequest, AnEmptyContentRatingKeepsThePreviousOne) {
  std::string rating = "T";
  EXPECT_EQ(prepareRequest({}, rating, {}, {}).configuration.maxContentRating, ContentRating::T);
  EXPECT_EQ(prepareRequest({.contentRating = "PG"}, rating, {}, {}).configuration.maxContentRating, ContentRating::PG);
  // Each call starts from an empty configuration, so the PG of the call before can come back only
  // through `rating`, which that call changed.
  EXPECT_EQ(prepareRequest({}, rating, {}, {}).configuration.maxContentRating, ContentRating::PG);
  // A rating outside the known names gives Unspecified and does not fall back on PG.
  EXPECT_EQ(prepareRequest({.contentRating = "12"}, rating, {}, {}).configuration.maxContentRating,
            ContentRating::Unspecified);
  EXPECT_EQ(prepareRequest({.contentRating = "MA"}, rating, {}, {}).log.front(), "Content Rating : MA");
}

}  // namespace
}  // namespace ladle
