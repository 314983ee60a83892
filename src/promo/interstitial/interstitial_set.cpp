#include "promo/interstitial/interstitial_set.h"

#include <cmath>
#include <vector>

#include "promo/interstitial/frame_template.h"
#include "promo/interstitial/nearest_ratio.h"
#include "promo/interstitial/set_fields.h"

namespace ladle::interstitial_set {
namespace {

constexpr std::size_t kMostGames = 100;
constexpr std::size_t kMostCreatives = 32;
constexpr std::size_t kMostAddress = 2048;
/// Far beyond any screen's shape, yet within an int.
constexpr double kMostRatio = 100'000;
constexpr int kMostDepth = 32;

std::optional<int> ratioOf(const nlohmann::json& creative) {
  const auto ratio = set_fields::number(creative, "ratio", -kMostRatio, kMostRatio);
  if (!ratio) return std::nullopt;
  return static_cast<int>(std::trunc(*ratio));
}

bool usableCreative(const nlohmann::json& creative) {
  return ratioOf(creative) && set_fields::text(creative, "creative_url", kMostAddress);
}

std::optional<nlohmann::json> usableGame(const nlohmann::json& game) {
  if (!game.is_object() || !game.contains("creative_set") || !game["creative_set"].is_array()) return std::nullopt;
  if (set_fields::present(game, "market_url") && !set_fields::text(game, "market_url", kMostAddress)) {
    return std::nullopt;
  }
  nlohmann::json creatives = nlohmann::json::array();
  for (const auto& creative : game["creative_set"]) {
    if (creatives.size() < kMostCreatives && usableCreative(creative)) creatives.push_back(creative);
  }
  if (creatives.empty()) return std::nullopt;
  nlohmann::json kept = game;
  kept["creative_set"] = std::move(creatives);
  return kept;
}

}  // namespace

std::optional<nlohmann::json> accepted(const nlohmann::json& set) {
  if (!set.is_object() || !set.contains("games") || !set["games"].is_array()) return std::nullopt;
  if (!set.contains("frame_template") || !FrameTemplate::read(set["frame_template"])) return std::nullopt;
  nlohmann::json games = nlohmann::json::array();
  for (const auto& game : set["games"]) {
    if (games.size() >= kMostGames) break;
    if (auto kept = usableGame(game)) games.push_back(std::move(*kept));
  }
  if (games.empty()) return std::nullopt;
  return nlohmann::json{{"games", std::move(games)}, {"frame_template", set["frame_template"]}};
}

std::optional<nlohmann::json> fromStoredText(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  // A set nests a few levels deep; a file that nests far deeper is no set, and copying it would only cost stack.
  bool tooDeep = false;
  const auto watchDepth = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    tooDeep = tooDeep || depth > kMostDepth;
    return !tooDeep;
  };
  nlohmann::json parsed = nlohmann::json::parse(*text, watchDepth, false);
  if (tooDeep) return std::nullopt;
  return accepted(parsed);
}

std::string creativeFor(const nlohmann::json& game, int screenRatio) {
  std::vector<int> ratios;
  const nlohmann::json& creatives = game.at("creative_set");
  for (const auto& creative : creatives) ratios.push_back(*ratioOf(creative));
  const int nearest = nearestRatio(ratios, screenRatio);
  return nearest < 0 ? std::string() : creatives[nearest].at("creative_url").get<std::string>();
}

}  // namespace ladle::interstitial_set
