#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "display/event_dispatcher.h"
#include "display/geometry.h"
#include "display/lifetime.h"
#include "display/node.h"
#include "platform/clock.h"

namespace ladle {

class StorageInstalledGames;
class LocORVANE;
class OrvaneBanner;
class BannerThumbnail;

/// The cross-promotion's server addresses.
struct Path {
  /// The beginning of every request: the server, then "index.php?r=". Empty without a server.
  static std::string url();
  /// A banner thumbnail's or background's picture on the server.
  static std::string icon(std::string_view pictureId);
};

/// The front of the maker's cross-promotion. The game hands it the document clip in its first frame, starts it once
/// consent is settled, and then asks it for the interstitial, the more-games list and the banner. It authenticates the
/// game with the server, paces the requests and sends the reports.
class Orvane {
 public:
  static constexpr std::string_view MORE_APPS_CLICKED = "moreAppsClicked";
  static constexpr std::string_view MORE_APPS_DISMISSED = "moreAppsDismissed";
  static constexpr std::string_view BANNER_CLICKED = "bannerClicked";
  static constexpr std::string_view INTERSTITIAL_CLICKED = "interstitialClicked";
  static constexpr std::string_view INTERSTITIAL_DISMISSED = "interstitialDismissed";
  static constexpr std::string_view INTERSTITIAL_DISPLAYED = "interstitialDisplayed";

  /// The folder of the caches and of the installed-games list, in the application's or the shared folders.
  static constexpr std::string_view STORAGE_DIRECTORY = "halvorn";

  /// Where the six events above are announced.
  static EventDispatcher& DISPACHER();

  /// Keeps the container (the document clip) and the start values; sends and makes nothing.
  static void init(Node& container, std::string_view key, int bannerVersion = 2, int bannerAlign = 0);
  /// Starts once, with the values `init` kept. The preloader calls it on every frame once consent is settled.
  static void initByEvent();
  static void initWithData(std::string_view key, int bannerVersion = 2, int bannerAlign = 0);
  /// The network has changed or come back: authenticate again, where the pacing lets it.
  static void hndNewWork();
  /// The maker's application ids and game keys from the consent script, comma lists paired by position.
  static void scanInstalledGames(std::string_view applicationIds, std::string_view gameKeys);

  static void showMoreGamesApp(Node& container);
  static void showInterstitialAds(Node& container, Millis delay = 100);
  /// A banner in `box` of the container, with its thumbnails in `strip`; `thumbSize` 0 works it out.
  static void show(std::string_view type, Rect box, Node& container, Rect strip, double thumbSize = 0);
  /// Takes the banner down and closes the list. Always false.
  static bool hide();
  /// Asks for the more-games list whatever the pacing.
  static void getMoreApps();
  /// A banner thumbnail's picture has arrived.
  static void iconLoadedUpdBanner(BannerThumbnail& thumbnail);
  static void debugLog(std::string_view text);

  // What the views and the start-up sequence read.

  static bool inited();
  /// Null until the first scan or authentication.
  static StorageInstalledGames* storageInstalledGames();
  static bool moreGamesEnable();
  /// The more-games list sets it when it has read a stored list.
  static void setMoreGamesEnable(bool enable);
  static const std::string& age();
  static Node* STAGE();
  static const std::string& testEventText();
  static int master_id();
  static bool appDeactivatedNow();
  /// The banner's sets, thumbnails and version, which the answers bring.
  static OrvaneBanner& banner();
  /// The SDK's own texts.
  static LocORVANE& texts();

  // What the views send, in the forms and under the rights the server expects.

  /// The tracking id under the measurement right, else "null".
  static std::string deviceId();
  /// The installed games under the selection right, else "null".
  static std::string installedGames();
  /// The three-thumbnail banner's impression for the first `total` games of the shown set.
  static void sendBannerImpressions(const nlohmann::json& set);
  /// The carousel's impression of one game.
  static void sendBannerImpression(int campaignId, int gameId);
  /// A tap on a banner thumbnail: "bannerClicked", the report, then the store page.
  static void bannerClick(std::string_view gameId, int campaignId, int masterId, std::string_view marketUrl);
};

}  // namespace ladle
