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

struct Reader {
  const nlohmann::json& record;
  bool sound = true;

  void number(const char* key, double low, double high, double& into) {
    if (!set_fields::present(record, key)) return;
    const auto value = set_fields::number(record, key, low, high);
    sound = sound && value;
    if (value) into = *value;
  }
  void flag(const char* key, bool& into) {
    if (!set_fields::present(record, key)) return;
    const auto value = set_fields::flag(record, key);
    sound = sound && value;
    if (value) into = *value;
  }
  void colour(const char* key, Colour& into) {
    if (!set_fields::present(record, key)) return;
    const auto value = set_fields::colour(record, key);
    sound = sound && value;
    if (value) into = *value;
  }
};

std::optional<Filter> filterOf(const nlohmann::json& record) {
  const auto type = set_fields::text(record, "type", 8);
  if (type != "glow" && type != "shadow") return std::nullopt;
  const bool shadow = type == "shadow";
  Filter filter = shadow ? Filter::dropShadow() : Filter{};
  Reader read{record};
  double quality = filter.quality;
  if (shadow) {
    read.number("distance", -kMostDistance, kMostDistance, filter.distance);
    read.number("angle", -kMostAngle, kMostAngle, filter.angle);
  }
  read.colour("color", filter.colour);
  read.number("alpha", 0, 1, filter.alpha);
  read.number("blurX", 0, kMostBlur, filter.blurX);
  read.number("blurY", 0, kMostBlur, filter.blurY);
  read.number("strength", 0, kMostStrength, filter.strength);
  read.number("quality", 0, kMostQuality, quality);
  read.flag("inner", filter.inner);
  if (!shadow) read.flag("knockout", filter.knockout);
  if (!read.sound) return std::nullopt;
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
