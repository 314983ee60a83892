#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "promo/answer_fields.h"

namespace ladle {

// The requests to the cross-promotion server and what their answers change. The front decides when each goes out;
// here are their routes, their keys in the order the server reads them, and the rights that gate what they carry.

/// Updates the device record first, for the install flag.
void sendAuthentication();
void sendBannerCampaign();
void sendMoreAppsRequest();

void applyAuthentication(std::string_view text);
void applyBannerCampaign(std::string_view text);
void applyMoreApps(std::string_view text);
void applyInterstitialImpression(std::string_view text);
void applyPackageRemoved(std::string_view text);

// Reports.

void sendMoreAppsImpression();
void sendMoreAppsClick(int campaignId, int gameId);
void sendInterstitialImpression(const nlohmann::json& game);
void sendInterstitialClick(const nlohmann::json& game);
/// A removed application's report; its answer names the keys to drop from the installed games.
void sendPackageRemove(std::string_view packageName);

/// Campaign, "_" and game of each game of a more-games list, joined by commas; a faulty game is left out.
std::string moreGamesKeys(const nlohmann::json& list);

}  // namespace ladle
