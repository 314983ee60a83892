#include "display/runtime.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/network.h"
#include "privacy/words.h"
#include "promo/answer_fields.h"
#include "promo/front_state.h"
#include "promo/orvane.h"
#include "promo/server_query.h"

// The banner's reports: what the banner's thumbnails and carousel tell the server of what was shown and tapped.

namespace ladle {

void Orvane::sendBannerImpressions(const nlohmann::json& set) {
  std::string campaigns;
  const nlohmann::json* games = gamesOf(set);
  const int total = intField(set, "total").value_or(0);
  for (int i = 0; games && i < total && i < static_cast<int>(games->size()); ++i) {
    const auto campaign = intField((*games)[i], "campaign_id");
    const auto game = intField((*games)[i], "game_id");
    if (!campaign || !game) continue;
    if (!campaigns.empty()) campaigns += ',';
    campaigns += words(*campaign, "_", *game);
  }
  ask(ServerQuery("sendData/impression")
          .add("id_campaigns", campaigns)
          .add("master_id", master_id())
          .add("device_id", deviceId())
          .address(),
      [](const Response& answer) { frontLog(words("Impression: ", answer.ok() ? answer.body : answer.error)); });
}

void Orvane::sendBannerImpression(int campaignId, int gameId) {
  const std::string address = ServerQuery("sendData/impression")
                                  .add("id_campaign", campaignId)
                                  .add("master_id", master_id())
                                  .add("device_id", deviceId())
                                  .add("game_id", gameId)
                                  .address();
  if (!address.empty()) platform().network().send(address);
}

void Orvane::bannerClick(std::string_view gameId, int campaignId, int masterId, std::string_view marketUrl) {
  DISPACHER().dispatchEvent(BANNER_CLICKED);
  const std::string base = Path::url();
  if (!base.empty()) {
    const FormFields form{{"id_game", std::string(gameId)},
                          {"device_id", deviceId()},
                          {"creative_id", std::to_string(campaignId)},
                          {"master_id", std::to_string(masterId)}};
    askPost(base + "sendData/click", form, [](const Response& answer) {
      if (!answer.ok()) platform().log().warn(words("[Orvane] banner tap: ", answer.error));
    });
  }
  const std::string address(marketUrl);
  if (!isOpenableAddress(address) || !platform().device().openAddress(address)) {
    frontLog(words("refused to open ", address));
  }
}

}  // namespace ladle
