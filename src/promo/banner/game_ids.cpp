#include "promo/banner/game_ids.h"

#include <algorithm>

namespace ladle {
namespace {

constexpr std::size_t kLongestField = 2048;

/// An id or a text as the set gave it: an integer is written in decimal.
std::optional<std::string> textOf(const nlohmann::json& game, const char* key, bool required = true) {
  const auto found = game.find(key);
  if (found == game.end()) return required ? std::nullopt : std::optional<std::string>("");
  if (found->is_number_integer()) return std::to_string(found->get<std::int64_t>());
  if (!found->is_string() || found->get_ref<const std::string&>().size() > kLongestField) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace

std::optional<BannerGame> bannerGameOf(const nlohmann::json& game) {
  if (!game.is_object()) return std::nullopt;
  auto gameId = textOf(game, "game_id");
  auto campaignId = textOf(game, "campaign_id");
  auto iconId = textOf(game, "icon");
  auto marketUrl = textOf(game, "market_url");
  auto name = textOf(game, "name", false);
  if (!gameId || !campaignId || !iconId || !marketUrl || !name) return std::nullopt;
  return BannerGame{*gameId, *campaignId, *iconId, *marketUrl, *name};
}

nlohmann::json usableGames(const nlohmann::json& set) {
  auto games = nlohmann::json::array();
  if (!set.is_object() || !set.contains("games") || !set["games"].is_array()) return games;
  const auto& all = set["games"];
  std::size_t total = all.size();
  if (const auto found = set.find("total"); found != set.end() && found->is_number_integer()) {
    total = static_cast<std::size_t>(
        std::clamp<std::int64_t>(found->get<std::int64_t>(), 0, static_cast<std::int64_t>(all.size())));
  }
  for (std::size_t index = 0; index < total; ++index) {
    if (bannerGameOf(all[index])) games.push_back(all[index]);
  }
  return games;
}

std::string marketLinkToGameTitle(std::string_view address) {
  const auto dot = address.rfind('.');
  const std::string_view name = dot == std::string_view::npos ? address : address.substr(dot + 1);
  std::string title;
  for (const char letter : name) {
    if (letter >= 'A' && letter <= 'Z') title += ' ';
    title += letter;
  }
  return title;
}

}  // namespace ladle
