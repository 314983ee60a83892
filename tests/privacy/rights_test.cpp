/*
 * Checks, row by row, which of four rights ConsentRights grants for a region, an age and two
 * strings of ones and zeros. No game is started: each row builds the rights directly and compares
 * all four answers.
 */
#include <gtest/gtest.h>

#include "privacy/consent_rights.h"

namespace ladle {
namespace {

// The two strings go through flagsOf(), where the character at position n stands for purpose n;
// the four flags on the last line are the expected answers.
struct Case {
  const char* what;
  bool gdpr;
  bool adult;
  const char* consent;
  const char* interests;
  bool storage, create, select, measure;
};

TEST(ConsentRights, FollowTheRegionTheAgeAndThePublisherStrings) {
  // With consent "1" and interests "101", storage is granted by position 1 and create by position
  // 3; the string ends there, so select and measure stay false. In the last row the ones stand at
  // positions 12 to 14, past the ten that count.
  const Case cases[] = {
      {"outside the EU an adult may do all, whatever the strings", false, true, "", "", true, true, true, true},
      {"outside the EU a minor is not measured", false, false, "1111111111", "1111111111", true, true, true, false},
      {"in the EU a minor gets nothing", true, false, "1111111111", "1111111111", false, false, false, false},
      {"consent to purpose 1 only stores", true, true, "1", "0", true, false, false, false},
      {"interests decide purposes 3, 4 and 7", true, true, "0", "1011001", true, true, true, true},
      {"consent does not stand for interests", true, true, "1111111111", "1", true, false, false, false},
      {"without storage nothing else counts", true, true, "0", "0111111111", false, false, false, false},
      {"a short string leaves the rest false", true, true, "1", "101", true, true, false, false},
      {"only ten characters count", true, true, "1", "10000000000111", true, false, false, false},
  };
  for (const Case& c : cases) {
    const ConsentRights rights{.gdpr = c.gdpr,
                               .adult = c.adult,
                               .publisherConsent = ConsentRights::flagsOf(c.consent),
                               .legitimateInterest = ConsentRights::flagsOf(c.interests)};
    EXPECT_EQ(rights.storage(), c.storage) << c.what;
    EXPECT_EQ(rights.createPersonalisedAds(), c.create) << c.what;
    EXPECT_EQ(rights.selectPersonalisedAds(), c.select) << c.what;
    EXPECT_EQ(rights.measureAdPerformance(), c.measure) << c.what;
  }
}

}  // namespace
}  // namespace ladle
