#pragma once

#include <string>

#include "ads/ad_consent.h"

namespace ladle {

/// Reads the consent through the start-up sequence's getters. A getter that the sequence does not offer leaves its
/// value false, the strictest reading.
template <class Sequence>
AdConsent readConsent(const Sequence& sequence) {
  AdConsent consent;
  if constexpr (requires { sequence.isIBA(); }) consent.isIBA = sequence.isIBA();
  if constexpr (requires { sequence.isCoppaEU(); }) consent.isCoppaEU = sequence.isCoppaEU();
  if constexpr (requires { sequence.isCoppa(); }) consent.isCoppa = sequence.isCoppa();
  if constexpr (requires { sequence.isCoppaWR(); }) consent.isCoppaWR = sequence.isCoppaWR();
  if constexpr (requires { sequence.isFundingChoice(); }) consent.isFundingChoice = sequence.isFundingChoice();
  if constexpr (requires { sequence.isSkipFundingChoice(); }) {
    consent.isSkipFundingChoice = sequence.isSkipFundingChoice();
  }
  if constexpr (requires { sequence.getContentRating(); }) consent.contentRating = sequence.getContentRating();
  return consent;
}

}  // namespace ladle
