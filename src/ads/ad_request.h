#pragma once

#include <string>
#include <vector>

#include "ads/ad_consent.h"
#include "platform/native/ad_network.h"

namespace ladle {

/// One request to the ad network and the configuration it is made under, with what the log should say about it.
struct PreparedRequest {
  AdConfiguration configuration;
  AdRequest request;
  std::vector<std::string> log;
};

/// Builds a request from the consent: the maximum content rating (`lastRating` is the one of the previous request,
/// kept when the consent names none) and exactly one privacy treatment. Tags are only ever added to `current`.
PreparedRequest prepareRequest(const AdConsent& consent, std::string& lastRating, AdConfiguration current,
                               const std::vector<std::string>& testDevices);

}  // namespace ladle
