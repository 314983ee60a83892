#include "promo/protocol.h"

#include "display/runtime.h"
#include "platform/network.h"
#include "privacy/advert_consent.h"
#include "privacy/words.h"
#include "promo/banner/orvane_banner.h"
#include "promo/device_record.h"
#include "promo/extension/orvane_extension.h"
#include "promo/front_state.h"
#include "promo/interstitial/interstitial_ads.h"
#include "promo/more_games/more_games_app.h"
#include "promo/orvane.h"
#include "promo/server_query.h"
#include "promo/storage_installed_games.h"

namespace ladle {
namespace {

/// How much of an answer that is not JSON the log keeps.
constexpr std::size_t kLoggedAnswer = 80;
constexpr std::string_view kBadKey = "Cant't load the Orvane API. Put a correct game key.";

/// A request whose answer is applied; a failure in transport is only logged.
void askAndApply(const ServerQuery& query, void (*apply)(std::string_view)) {
  ask(query.address(), [apply](const Response& answer) {
    if (!answer.ok()) return frontLog(answer.error);
    apply(answer.body);
  });
}

/// The two list requests carry the same keys.
ServerQuery listQuery(std::string_view route) {
  ServerQuery query(route);
  query.add("key", frontState().key).add("installed_games", Orvane::installedGames()).add("age", frontState().age);
  return query;
}

/// The interstitial's two reports begin alike: the game as the set gave it, then who reports.
ServerQuery interstitialQuery(std::string_view route, const nlohmann::json& game) {
  ServerQuery query(route);
  query.add("id_campaign", verbatimField(game, "campaign_id").value_or("null"))
      .add("master_id", frontState().masterId)
      .add("interstitial_creative_id", verbatimField(game, "interstitial_creative_id").value_or("null"))
      .add("game_id", verbatimField(game, "game_id").value_or("null"))
      .add("key", frontState().key)
      .add("device_id", Orvane::deviceId());
  return query;
}

void sendAndForget(const ServerQuery& query) {
  const std::string address = query.address();
  if (!address.empty()) platform().network().send(address);
}

/// Keeps the record of the tracking id under the storage right; whether this is the device's first authentication.
bool updateDeviceRecord() {
  const AdvertConsent* rights = AdvertConsent::find();
  if (!rights || !rights->storageSupported()) return false;
  // A null id is kept as an empty text: the record is there all the same.
  const std::string tracking = rights->getTrackingId().value_or("");
  const std::optional<std::string> kept = DeviceRecord::load(DeviceRecord::UDID);
  if (!kept) {
    DeviceRecord::save(DeviceRecord::UDID, tracking);
    frontLog("Registered Device");
    return true;
  }
  if (*kept != tracking) DeviceRecord::save(DeviceRecord::UDID, tracking);
  return false;
}

void logPluginId() {
  try {
    frontLog(words("device ", OrvaneExtension::service().uniqueId()));
  } catch (const std::exception&) {
    // The device has no such component: the request goes out all the same.
  }
}

}  // namespace

void sendAuthentication() {
  const bool install = updateDeviceRecord();
  logPluginId();
  const FrontState& front = frontState();
  askAndApply(ServerQuery("getAuth/index")
                  .add("key", front.key)
                  .add("install", install)
                  .add("udid", Orvane::deviceId())
                  .add("instantiate", true)
                  .add("installed_games", Orvane::installedGames())
                  .add("age", front.age),
              applyAuthentication);
}

void applyAuthentication(std::string_view text) {
  FrontState& front = frontState();
  if (front.getAuthLoaded == 1) return;
  const nlohmann::json answer = parseAnswer(text);
  // An answer that is no object, or that failed, leaves the pacing free to ask again once its pause is over.
  if (!answer.is_object()) return frontLog(words("not an answer: ", text.substr(0, kLoggedAnswer)));
  if (const auto master = intField(answer, "master_id")) front.masterId = *master;
  if (member(answer, "success") != true) return frontLog(kBadKey);
  front.getAuthLoaded = 1;
  Orvane::banner().makeBackgrounds(answer);
  Orvane::banner().loadBannerImages(member(answer, "banners"), front.masterId);
  front.moreGameListloaded = 1;
  const nlohmann::json& moreapps = member(answer, "moreapps");
  front.moreGames->newGamesListFromServer(moreapps);
  front.interstitial->newGamesListFromServer(member(answer, "interstitials"), true);
  if (intField(moreapps, "total").value_or(0) <= 0) {
    front.moreGamesEnable = false;
    front.moreGames->hide();
  } else {
    front.moreGamesEnable = true;
    front.moreGamesAppList = moreGamesKeys(moreapps);
  }
  if (const int version = intField(answer, "banner_version").value_or(0)) Orvane::banner().bannerVersion = version;
  if (const int align = intField(answer, "banner_align").value_or(0)) Orvane::banner().bannerAlign = align;
  frontLog(words("authenticated, master ", front.masterId));
}

void sendBannerCampaign() { askAndApply(listQuery("campaign/view"), applyBannerCampaign); }

void applyBannerCampaign(std::string_view text) {
  const nlohmann::json answer = parseAnswer(text);
  if (!gamesOf(answer)) return frontLog(words("Orvane.getCampaign: ", text));
  Orvane::banner().loadBannerImages(answer, frontState().masterId);
}

void sendMoreAppsRequest() { askAndApply(listQuery("campaign/viewMoreapps"), applyMoreApps); }

void applyMoreApps(std::string_view text) {
  FrontState& front = frontState();
  const nlohmann::json answer = parseAnswer(text);
  // Only a list counts as received: after anything else the pacing asks again.
  if (!gamesOf(answer)) return frontLog(words("Orvane.getMoreApps: ", text));
  front.moreGameListloaded = 1;
  front.moreGamesAppList = moreGamesKeys(answer);
  if (front.moreGames) front.moreGames->newGamesListFromServer(answer);
}

std::string moreGamesKeys(const nlohmann::json& list) {
  std::string keys;
  const nlohmann::json* games = gamesOf(list);
  if (!games) return keys;
  for (const nlohmann::json& game : *games) {
    const auto campaign = intField(game, "campaign_id");
    const auto id = intField(game, "id_game");
    if (!campaign || !id) continue;
    if (!keys.empty()) keys += ',';
    keys += words(*campaign, "_", *id);
  }
  return keys;
}

void sendMoreAppsImpression() {
  const FrontState& front = frontState();
  sendAndForget(ServerQuery("sendData/moreappsImpression")
                    .add("id_campaigns", front.moreGamesAppList)
                    .add("master_id", front.masterId)
                    .add("device_id", Orvane::deviceId()));
}

void sendMoreAppsClick(int campaignId, int gameId) {
  sendAndForget(ServerQuery("sendData/moreappsClick")
                    .add("id_campaign", campaignId)
                    .add("game_id", gameId)
                    .add("master_id", frontState().masterId)
                    .add("device_id", Orvane::deviceId()));
}

void sendInterstitialImpression(const nlohmann::json& game) {
  const FrontState& front = frontState();
  ServerQuery query = interstitialQuery("sendData/interstitialImpression", game);
  query.add("age", front.age).add("installed_games", Orvane::installedGames());
  askAndApply(query, applyInterstitialImpression);
}

void applyInterstitialImpression(std::string_view text) {
  const nlohmann::json answer = parseAnswer(text);
  if (member(answer, "result") != "ok") return;
  FrontState& front = frontState();
  if (front.interstitial) front.interstitial->newGamesListFromServer(member(answer, "interstitials"), false);
}

void sendInterstitialClick(const nlohmann::json& game) {
  sendAndForget(interstitialQuery("sendData/interstitialClick", game));
}

void sendPackageRemove(std::string_view packageName) {
  ask(ServerQuery("sendData/packageRemove").add("package_id", packageName).address(), [](const Response& answer) {
    if (answer.ok()) applyPackageRemoved(answer.body);
  });
}

void applyPackageRemoved(std::string_view text) {
  StorageInstalledGames* storage = frontState().storage.get();
  const nlohmann::json answer = parseAnswer(text);
  const nlohmann::json& keys = member(answer, "keys");
  if (!storage || !keys.is_array()) return;
  for (const nlohmann::json& key : keys) {
    if (key.is_string()) storage->installedGamesRemoveThis(key.get<std::string>());
  }
}

}  // namespace ladle
