#include "promo/interstitial/element_filters.h"

#include <cmath>
#include <optional>

#include "promo/interstitial/set_fields.h"

namespace ladle {
namespace {

constexpr std::size_t kMostFilters = 8;
constexpr double kMostBlur = 255;
constexpr double kMostStrength = 255;
constexpr double kMostDistance = 1000;
constexpr double kMostAngle = 3600;
constexpr int kMostQuality = 3;

std::optional<Filter> filterOf(const nlohmann::json& record) {
  const auto type = set_fields::text(record, "type", 8);
  if (type != "glow" && type != "shadow") return std::nullopt;
  const bool shadow = type == "shadow";
  Filter filter = shadow ? Filter::dropShadow() : Filter{};
  using set_fields::readInto;
  double quality = filter.quality;
  const bool sound =
      (!shadow || (readInto(record, "distance", -kMostDistance, kMostDistance, filter.distance) &&
                   readInto(record, "angle", -kMostAngle, kMostAngle, filter.angle))) &&
      set_fields::readColourInto(record, "color", filter.colour) && readInto(record, "alpha", 0, 1, filter.alpha) &&
      readInto(record, "blurX", 0, kMostBlur, filter.blurX) && readInto(record, "blurY", 0, kMostBlur, filter.blurY) &&
      readInto(record, "strength", 0, kMostStrength, filter.strength) &&
      readInto(record, "quality", 0, kMostQuality, quality) && readInto(record, "inner", filter.inner) &&
      (shadow || readInto(record, "knockout", filter.knockout));
  if (!sound) return std::nullopt;
  filter.quality = std::max(1, static_cast<int>(std::lround(quality)));
  return filter;
}

}  // namespace

std::vector<Filter> elementFilters(const nlohmann::json& records) {
  std::vector<Filter> filters;
  if (!records.is_array()) return filters;
  for (const auto& record : records) {
    if (filters.size() == kMostFilters) break;
    if (auto filter = filterOf(record)) filters.push_back(*filter);
  }
  return filters;
}

}  // namespace ladle
