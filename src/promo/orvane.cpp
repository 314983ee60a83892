#include "promo/orvane.h"

#include "display/runtime.h"
#include "promo/loc_orvane.h"

namespace ladle {
namespace {

struct Dispatcher : EventDispatcher {};

struct FrontState {
  Ref<Node> stage;
  std::string key;
  bool inited = false;
  std::string age = "-1";
  bool moreGamesEnable = false;
  bool appDeactivatedNow = false;
  int masterId = 0;
  std::string testEventText;
};

FrontState& state() { return runtime().service<FrontState>(); }

}  // namespace

EventDispatcher& Orvane::DISPACHER() { return runtime().service<Dispatcher>(); }

void Orvane::init(Node& container, std::string_view key, int bannerVersion, int bannerAlign) {
  state().stage = container;
  state().key = key;
  (void)bannerVersion;
  (void)bannerAlign;
}
void Orvane::initByEvent() {}
void Orvane::initWithData(std::string_view, int, int) {}
void Orvane::hndNewWork() {}
void Orvane::scanInstalledGames(std::string_view, std::string_view) {}
void Orvane::showMoreGamesApp(Node&) {}
void Orvane::showInterstitialAds(Node&, Millis) {}
void Orvane::show(std::string_view, Rect, Node&, Rect, double) {}
bool Orvane::hide() { return false; }
void Orvane::getMoreApps() {}
void Orvane::debugLog(std::string_view text) { state().testEventText = text; }
bool Orvane::inited() { return state().inited; }
StorageInstalledGames* Orvane::storageInstalledGames() { return nullptr; }
bool Orvane::moreGamesEnable() { return state().moreGamesEnable; }
void Orvane::setMoreGamesEnable(bool enable) { state().moreGamesEnable = enable; }
const std::string& Orvane::age() { return state().age; }
Node* Orvane::STAGE() { return state().stage.get(); }
const std::string& Orvane::testEventText() { return state().testEventText; }
int Orvane::master_id() { return state().masterId; }
bool Orvane::appDeactivatedNow() { return state().appDeactivatedNow; }
LocORVANE& Orvane::texts() { return LocORVANE::INS(); }
std::string Orvane::deviceId() { return "null"; }
std::string Orvane::installedGames() { return "null"; }
void Orvane::sendBannerImpressions(const nlohmann::json&) {}
void Orvane::sendBannerImpression(int, int) {}
void Orvane::bannerClick(std::string_view, int, int, std::string_view) {}

std::string Path::url() { return {}; }
std::string Path::icon(std::string_view) { return {}; }

}  // namespace ladle
