#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ladle {

/// One game of a banner set, with its ids as texts, as the banner compares and reports them.
struct BannerGame {
  std::string gameId;
  std::string campaignId;
  std::string iconId;
  std::string marketUrl;
  std::string name;
};

/// Nothing for a game that lacks an id, its picture or its store address, or whose fields are of the wrong type or
/// far too long: such a game is left out of the banner.
std::optional<BannerGame> bannerGameOf(const nlohmann::json& game);

/// The games of a set that the banner uses: the first `total`, and only those it can show.
nlohmann::json usableGames(const nlohmann::json& set);

/// A readable title from a store address: what follows its last ".", with a blank before every capital
/// ("market://details?id=com.maker.TinyGarden" gives " Tiny Garden").
std::string marketLinkToGameTitle(std::string_view address);

}  // namespace ladle
