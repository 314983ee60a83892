/*
 * Works out which picture suits the screen by reading a shape number from each address and
 * measuring its distance from the screen's. An address without a readable number still takes part,
 * as shape 0, so an index found here fits the address list too.
 */
#include "promo/interstitial/nearest_ratio.h"

#include <charconv>
#include <cstdlib>

namespace ladle {
namespace {

constexpr int kFarthest = 1000;
constexpr std::size_t kEndingLength = 4;  // "." and a three-letter kind
constexpr std::size_t kRatioLength = 3;

}  // namespace

int nearestRatio(const std::vector<int>& ratios, int screenRatio) {
  if (ratios.empty()) return -1;
  int best = 0;
  long bestDistance = kFarthest;
  // Going backwards with a strict comparison settles ties: for shapes 100 and 120 and a screen of
  // 110, both are 10 away and the later one, met first, stays.
  for (int i = static_cast<int>(ratios.size()) - 1; i >= 0; --i) {
    const long distance = std::labs(static_cast<long>(screenRatio) - ratios[i]);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

int ratioOfAddress(std::string_view address) {
  if (address.size() < kEndingLength + kRatioLength) return 0;
  const std::string_view digits = address.substr(address.size() - kEndingLength - kRatioLength, kRatioLength);
  int ratio = 0;
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), ratio);
  // All three characters must be read: "_90.jpg" gives 0, because "_90" is no number.
  return error == std::errc() && stop == digits.data() + digits.size() ? ratio : 0;
}

std::string findNearestRatioJpg(const std::vector<std::string>& addresses, int screenRatio) {
  std::vector<int> ratios;
  for (const auto& address : addresses) ratios.push_back(ratioOfAddress(address));
  const int nearest = nearestRatio(ratios, screenRatio);
  return nearest < 0 ? std::string() : addresses[nearest];
}

}  // namespace ladle
