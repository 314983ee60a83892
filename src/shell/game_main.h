#pragma once

#include <memory>

#include "display/clip.h"
#include "privacy/document.h"
#include "shell/advert_break.h"

namespace ladle {

class AdMobAsV3;
class GameMainController;
class IStepFactory;
class LeaveUi;
class NetworkInfoState;
class Preloader;
class PromoVisits;
class RateBoxExample;

/// The document clip. It builds the shell's services on its first frame, holds the step host `main` from its second,
/// and is the hub through which the rest of the game reaches sound, adverts and "more games".
class GameMain : public Clip, public Document {
 public:
  GameMain(const Seed& seed, std::shared_ptr<const IStepFactory> steps);
  ~GameMain() override;

  /// Binds the step controller to the host and shows the title. Only the first call does anything.
  void readyGame();

  /// Off silences music and effects; on brings back the music, if its toggle is on.
  void activateSound(bool action);
  /// Makes a press on a button open "more games".
  void armMoreGames(Node& button);
  void btnLinkHandler();
  /// The advert within a bonus game.
  void addcallingMillory_func() { adverts_.interstitial(); }
  /// Returns from any bonus game to the dish menu.
  void nextMillory_func();

  AdvertBreak& adverts() { return adverts_; }
  AdMobAsV3& adMob() { return *adMob_; }
  /// Null where adverts are not supported.
  RateBoxExample* rateBox() { return rateBox_.get(); }
  LeaveUi& leaveui() { return *leaveui_; }
  PromoVisits& promoVisits() { return *promoVisits_; }
  /// True during start-up and while an advert is up.
  bool preloaderActive() const { return preloaderActive_; }
  /// How often a title has been shown: the step host's, and the ice cream's own.
  int countPlay() const { return countPlay_; }
  void raiseCountPlay() { ++countPlay_; }

  Clip& clip() override { return *this; }
  Clip* bar_content() override { return find("bar_content"); }
  void setPreloaderActive(bool active) override { preloaderActive_ = active; }
  /// Once consent is settled, a returning network reloads the adverts.
  void startNetworkWatcher() override;

 private:
  void startUp();
  void makeAdverts();
  void makeRatingPrompt();
  void showCover(bool shown) { child("hide_mv").setVisible(shown); }

  std::shared_ptr<const IStepFactory> steps_;
  std::unique_ptr<AdMobAsV3> adMob_;
  std::unique_ptr<RateBoxExample> rateBox_;
  std::unique_ptr<NetworkInfoState> networkInfo_;
  std::unique_ptr<PromoVisits> promoVisits_;
  std::unique_ptr<LeaveUi> leaveui_;
  std::unique_ptr<Preloader> preloader_;
  std::unique_ptr<GameMainController> controller_;
  AdvertBreak adverts_{*this};
  bool preloaderActive_ = true;
  int countPlay_ = 0;
};

/// The running game's document clip.
GameMain& gameMain();

}  // namespace ladle
