/*
 * Wires the shell together and carries the player from the preloader to the step host. The
 * constructor stops the clip on its first frame, whose script builds the consent, advert,
 * promotion and dialog services and last the preloader. The preloader plays the clip on when it is
 * done, and `readyGame` then gives the step host to its controller. From there on the clip
 * switches the sound, opens "more games" and leads back from bonus games.
 */
#include "shell/game_main.h"

#include "ads/ad_mob_as_v3.h"
#include "ads/ad_services.h"
#include "ads/consent_reading.h"
#include "ads/network_info_state.h"
#include "ads/nnetwork.h"
#include "ads/rate_box_example.h"
#include "display/runtime.h"
#include "framework/bus.h"
#include "framework/game_main_controller.h"
#include "platform/device.h"
#include "platform/network.h"
#include "platform/settings.h"
#include "privacy/boot_up.h"
#include "promo/orvane.h"
#include "promo/storage_installed_games.h"
#include "shell/leave_ui.h"
#include "shell/music_button.h"
#include "shell/music_controller.h"
#include "shell/preloader.h"
#include "shell/promo_visits.h"

namespace ladle {
namespace {

constexpr int kPreloaderFrame = 1;
// A frame of the host `main`, whereas `kGameFrame` is a frame of this clip; that both are 2 is no
// reason to merge them.
constexpr int kHostMenuFrame = 2;
constexpr int kGameFrame = 2;       ///< where the step host begins
constexpr int kHostTitleFrame = 1;  ///< and what it shows first
constexpr int kTotalStep = 15;
constexpr Millis kCoverTime = 500;

}  // namespace

GameMain& gameMain() { return *runtime().service<Ref<GameMain>>(); }

GameMain::GameMain(const Seed& seed, std::shared_ptr<const IStepFactory> steps) : Clip(seed), steps_(std::move(steps)) {
  // Registered first, since `gameMain()` dereferences this entry.
  runtime().service<Ref<GameMain>>() = *this;
  // Holds the clip on the preloader frame until the preloader calls `play()`.
  stop();
  API::eventListener().add(GameType::MORE_GAME, hooks(), [this](const BusEvent&) { btnLinkHandler(); });
  // The event carries the name of a second event in `copyEvent`, which is sent on with the same
  // data.
  API::eventListener().add(GameType::MID_LOADING, hooks(), [](const BusEvent& event) {
    API::eventListener().send(event.copyEvent, event.data, event.dataType);
  });
  at(kPreloaderFrame, [this] { startUp(); });
}

// The ad services hold plain pointers to objects owned here, so they are emptied before those
// members are destroyed.
GameMain::~GameMain() { adServices() = {}; }

void GameMain::startUp() {
  BootUp& boot = BootUp::init(*this);  // first: the ad wrapper asks it about consent
  makeAdverts();
  Orvane::init(*this, platform().settings().gameKey);
  // These callbacks look Orvane up when they are called, so they hold no pointer to its store.
  boot.promotion = {.started = [] { return Orvane::inited(); },
                    .rightsChanged =
                        [] {
                          if (Orvane::inited() && Orvane::storageInstalledGames()) {
                            Orvane::storageInstalledGames()->loadStorageRights();
                          }
                        },
                    .storeAccess = []() -> std::optional<BootUp::StoreAccess> {
                      const StorageInstalledGames* store = Orvane::storageInstalledGames();
                      // An empty answer means that there is no store, which differs from a store
                      // with both rights refused.
                      if (!store) return std::nullopt;
                      return BootUp::StoreAccess{.write = store->enabledWrite(), .read = store->enabledRead()};
                    },
                    .scanInstalledGames = [](const std::string& ids,
                                             const std::string& keys) { Orvane::scanInstalledGames(ids, keys); }};
  // The order matters: `LeaveUi` asks `PromoVisits` when the application is deactivated, and the
  // preloader asks `LeaveUi` before it lets the game start.
  promoVisits_ = std::make_unique<PromoVisits>(*this);
  leaveui_ = std::make_unique<LeaveUi>(*this);
  preloader_ = std::make_unique<Preloader>(*this);
  // The title and the menu, while the bar fills: a child may be past the title at once.
  readAhead(kGameFrame, "main", kHostTitleFrame);
  readAhead(kGameFrame, "main", kHostMenuFrame);
}

void GameMain::makeAdverts() {
  // Made once a run: should this frame show again, only the banner goes.
  if (adMob_) {
    if (adMob_->isSupported()) adMob_->destroyAd();
    return;
  }
  const Settings& settings = platform().settings();
  adMob_ = std::make_unique<AdMobAsV3>(*this,
                                       AdMobAsV3::Units{.interstitial = settings.interstitialUnit,
                                                        .rewarded = settings.rewardedUnit,
                                                        .banner = {},
                                                        .testDevices = settings.testDevices},
                                       [] { return readConsent(BootUp::instance()); });
  adServices().adMob = adMob_.get();
  if (adMob_->isSupported()) makeRatingPrompt();
}

void GameMain::startNetworkWatcher() {
  // A repeated call keeps the first watcher. `adMob_` is dereferenced, so `makeAdverts` must have
  // run before.
  if (!networkInfo_) networkInfo_ = std::make_unique<NetworkInfoState>(*adMob_, [] { Orvane::hndNewWork(); });
}

void GameMain::makeRatingPrompt() {
  // Android's service finds the application by itself; the others are handed an empty id.
  if (platform().device().info().manufacturer.find("Android") != std::string::npos) {
    rateBox_ = std::make_unique<RateBoxExample>(*this);
  } else {
    rateBox_ = std::make_unique<RateBoxExample>(*this, "");
    rateBox_->enableInlineStoreView();
  }
  adServices().rateBox = rateBox_.get();
}

void GameMain::readyGame() {
  if (controller_) return;
  stop();
  // Has an effect only once the clip has left the preloader frame.
  activateSound(true);
  controller_ = std::make_unique<GameMainController>();
  controller_->setGameDate(child("main"), kTotalStep, kMainGame, *steps_);
  // Sent last, when the controller already knows its host and its steps.
  API::eventListener().send(GameType::NEXT_GAME, 0);
}

void GameMain::activateSound(bool action) {
  // During start-up the call does nothing in either direction, so closing a panel then cannot
  // start the music under the loading bar.
  if (currentFrame() == kPreloaderFrame) return;
  auto& player = MusicController::getInstance();
  if (!action) {
    player.stopAllSound();
    player.setBgSoundOff();
  } else if (MusicButton::isOn()) {
    player.setBgSoundOn();
  }
}

void GameMain::armMoreGames(Node& button) {
  hooks().on(button, events::kPress, [this](Event& event) {
    // Keeps handlers added later to the same button from also answering this press.
    event.stopImmediatePropagation();
    btnLinkHandler();
  });
}

void GameMain::btnLinkHandler() {
  // Without a network the notice opens instead, and the banner stays as it is.
  if (!platform().network().reachable()) return NNetwork::open(stage());
  adMob_->setVisibility(false);
  Orvane::showMoreGamesApp(*this);
}

void GameMain::nextMillory_func() {
  // The cover goes up before the host jumps and stays for 500 ms, which hides the change of frame.
  showCover(true);
  child("main").gotoAndStop(kHostMenuFrame);
  hooks().after(kCoverTime, [this] { showCover(false); });
}

}  // namespace ladle
