#include "promo/orvane.h"

#include <algorithm>

#include "display/runtime.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "privacy/advert_consent.h"
#include "privacy/boot_up.h"
#include "privacy/words.h"
#include "promo/banner/orvane_banner.h"
#include "promo/extension/orvane_extension.h"
#include "promo/front_state.h"
#include "promo/interstitial/interstitial_ads.h"
#include "promo/loc_orvane.h"
#include "promo/more_games/more_games_app.h"
#include "promo/protocol.h"
#include "promo/storage_installed_games.h"

namespace ladle {
namespace {

struct Dispatcher : EventDispatcher {};

/// A new authentication goes out no sooner than this after the last.
constexpr Millis kAuthPause = 6000;
/// A list request goes out no sooner than this after the start or the last.
constexpr Millis kListPause = 1500;
/// The banner is built this long after `show`, when the set fetched before it is in.
constexpr Millis kBannerDelay = 100;
/// Ahead of the game's own handlers.
constexpr int kApplicationPriority = 100;

std::string contentRating() {
  const auto* made = runtime().findService<Ref<BootUp>>();
  return made && *made ? (*made)->getContentRating() : std::string();
}

void makeStorage() {
  FrontState& front = frontState();
  if (!front.storage) front.storage = std::make_unique<StorageInstalledGames>(front.key);
}

void openStore(const std::string& address) {
  if (!isOpenableAddress(address) || !platform().device().openAddress(address)) {
    frontLog(words("refused to open ", address));
  }
}

void interstitialClick(const nlohmann::json& game) {
  Orvane::DISPACHER().dispatchEvent(Orvane::INTERSTITIAL_CLICKED);
  if (game.is_null()) return;
  openStore(textField(game, "market_url").value_or(""));
  sendInterstitialClick(game);
}

void moreAppSendClick(const GameInfo& game) {
  Orvane::DISPACHER().dispatchEvent(Orvane::MORE_APPS_CLICKED);
  openStore(game.market_url);
  sendMoreAppsClick(game.campaign_id, game.id_game);
}

void checkKeypress(Event& event) {
  FrontState& front = frontState();
  if (event.key != DeviceKey::Back && event.key != DeviceKey::Menu) return;
  // The list closes on Back and Menu; the key goes on to the game only when no list was open.
  if (front.moreGames && front.moreGames->hide()) event.stopImmediatePropagation();
}

void watchApplication() {
  Hooks& hooks = frontState().application;
  hooks.on(
      runtime(), events::kDeactivate, [] { frontState().appDeactivatedNow = true; }, kApplicationPriority);
  hooks.on(
      runtime(), events::kActivate, [] { frontState().appDeactivatedNow = false; }, kApplicationPriority);
  hooks.on(
      runtime(), events::kKey, [](Event& event) { checkKeypress(event); }, kApplicationPriority);
}

/// Lets a list request go out at the next opening of the list, unless a list has come meanwhile.
void startListPause() {
  FrontState& front = frontState();
  front.moreGameListloadTimer.clear();
  front.moreGameListloadTimer.after(kListPause, [] {
    FrontState& now = frontState();
    if (now.moreGameListloaded != 1) now.moreGameListloaded = 0;
  });
}

void getAuthHnd() {
  FrontState& front = frontState();
  if (front.getAuthLoaded != 0) return;
  makeStorage();
  front.getAuthLoaded = -1;
  front.getAuthLoadTimer.clear();
  front.getAuthLoadTimer.after(kAuthPause, [] { frontState().getAuthLoaded = 0; });
  sendAuthentication();
}

void loadListForMoreGamesApp() {
  FrontState& front = frontState();
  if (front.moreGameListloaded != 0) return;
  front.moreGameListloaded = -1;
  startListPause();
  Orvane::getMoreApps();
}

void bannerCheck() {
  FrontState& front = frontState();
  OrvaneBanner& banner = Orvane::banner();
  if (banner.hasNext() && front.bannerContainer) banner.build(front.params, *front.bannerContainer);
  if (front.inited) sendBannerCampaign();
}

}  // namespace

EventDispatcher& Orvane::DISPACHER() { return runtime().service<Dispatcher>(); }

void Orvane::init(Node& container, std::string_view key, int bannerVersion, int bannerAlign) {
  FrontState& front = frontState();
  front.stage = container;
  front.key = key;
  front.startVersion = bannerVersion;
  front.startAlign = bannerAlign;
  (void)texts();
}

void Orvane::initByEvent() {
  FrontState& front = frontState();
  if (!front.inited) initWithData(front.key, front.startVersion, front.startAlign);
}

void Orvane::initWithData(std::string_view key, int bannerVersion, int bannerAlign) {
  FrontState& front = frontState();
  front.age = contentRating();
  banner().bannerVersion = bannerVersion;
  banner().bannerAlign = bannerAlign;
  front.params = {};
  front.key = key;
  if (front.inited) return frontLog("already initiated");
  frontLog(words("start with the key ", key));
  front.inited = true;
  front.interstitial = std::make_unique<InterstitialAds>(front.key, interstitialClick);
  front.moreGames = std::make_unique<MoreGamesApp>(front.key, moreAppSendClick);
  getAuthHnd();
  front.application.on(runtime(), events::kNetworkChange, [] { hndNewWork(); });
  try {
    OrvaneExtension::init();
  } catch (const std::exception& error) {
    frontLog(words("ERROR::", error.what()));
  }
  front.moreGameListloaded = -1;
  startListPause();
  watchApplication();
}

void Orvane::hndNewWork() {
  if (frontState().inited) getAuthHnd();
}

void Orvane::scanInstalledGames(std::string_view applicationIds, std::string_view gameKeys) {
  if (applicationIds.empty() || gameKeys.empty()) return;
  makeStorage();
  FrontState& front = frontState();
  front.storage->retrieveInstalledGamesFromExternalFilesDir(front.key, applicationIds, gameKeys);
}

void Orvane::showMoreGamesApp(Node& container) {
  FrontState& front = frontState();
  loadListForMoreGamesApp();
  if (!front.moreGamesEnable || !front.moreGames) return;
  front.moreGames->show(container);
  sendMoreAppsImpression();
}

void Orvane::showInterstitialAds(Node& container, Millis delay) {
  FrontState& front = frontState();
  if (!front.inited) return;
  front.interstitial->show(container, delay);
  if (!front.interstitial->hasSet()) return;
  DISPACHER().dispatchEvent(INTERSTITIAL_DISPLAYED);
  const nlohmann::json* games = gamesOf(front.interstitial->DATA());
  if (games && !games->empty()) sendInterstitialImpression(games->front());
}

void Orvane::show(std::string_view type, Rect box, Node& container, Rect strip, double thumbSize) {
  FrontState& front = frontState();
  if (banner().isUp()) hide();
  front.bannerContainer = container;
  front.params = {.type = std::string(type), .box = box, .area = strip, .thumbSize = thumbSize};
  front.bannerChecks.after(kBannerDelay, bannerCheck);
}

bool Orvane::hide() {
  FrontState& front = frontState();
  if (!front.inited) return false;
  if (front.moreGames) front.moreGames->hide();
  banner().hide();
  return false;
}

void Orvane::getMoreApps() { sendMoreAppsRequest(); }

void Orvane::iconLoadedUpdBanner(BannerThumbnail& thumbnail) { banner().iconLoadedUpdBanner(thumbnail); }

void Orvane::debugLog(std::string_view text) { frontState().testEventText = text; }

bool Orvane::inited() { return frontState().inited; }
StorageInstalledGames* Orvane::storageInstalledGames() { return frontState().storage.get(); }
bool Orvane::moreGamesEnable() { return frontState().moreGamesEnable; }
void Orvane::setMoreGamesEnable(bool enable) { frontState().moreGamesEnable = enable; }
const std::string& Orvane::age() { return frontState().age; }
Node* Orvane::STAGE() { return frontState().stage.get(); }
const std::string& Orvane::testEventText() { return frontState().testEventText; }
int Orvane::master_id() { return frontState().masterId; }
bool Orvane::appDeactivatedNow() { return frontState().appDeactivatedNow; }
LocORVANE& Orvane::texts() { return LocORVANE::INS(); }

OrvaneBanner& Orvane::banner() {
  FrontState& front = frontState();
  if (!front.banner) front.banner = std::make_unique<OrvaneBanner>();
  return *front.banner;
}

std::string Orvane::deviceId() {
  const AdvertConsent* rights = AdvertConsent::find();
  if (!rights || !rights->measureAdPerformanceSupported() || !rights->getTrackingId()) return "null";
  return *rights->getTrackingId();
}

std::string Orvane::installedGames() {
  const AdvertConsent* rights = AdvertConsent::find();
  const StorageInstalledGames* storage = frontState().storage.get();
  if (!storage || !rights || !rights->selectPersonalisedAdsSupported()) return "null";
  return storage->istalledGames();
}

std::string Path::url() {
  const std::string& base = platform().settings().promoUrl;
  return base.empty() ? std::string() : base + "index.php?r=";
}

std::string Path::icon(std::string_view pictureId) {
  const std::string& base = platform().settings().promoUrl;
  return base.empty() ? std::string() : base + "images/uploads/" + std::string(pictureId);
}

}  // namespace ladle
