#pragma once

#include <functional>
#include <string>

namespace ladle {

/// The player's consent as the start-up sequence settles it, read afresh for every advert request. Until it is
/// settled everything is false, which asks for adverts that are not personalised.
struct AdConsent {
  bool isIBA = false;  ///< interest-based adverts allowed
  bool isCoppaEU = false;
  bool isCoppa = false;
  bool isCoppaWR = false;
  bool isFundingChoice = false;
  bool isSkipFundingChoice = false;
  std::string contentRating;  ///< empty: keep the last one
};

using AdConsentReader = std::function<AdConsent()>;

}  // namespace ladle
