#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/application.h"
#include "platform/common/disk.h"
#include "platform/native/settable_stand_ins.h"
#include "privacy/popup_entrance.h"
#include "stand_in_routes.h"
#include "support/motion_sheets.h"
#include "support/on_display.h"
#include "support/player.h"

namespace ladle {

/// An ad network that has only its consent form: enough for the consent layer, which asks nothing else of it.
class FormOnlyAdNetwork final : public AdNetwork {
 public:
  void initialise(std::function<void()> done) override { done(); }
  bool supportsInterstitials() const override { return false; }
  bool supportsRewarded() const override { return false; }
  AdConfiguration configuration() const override { return {}; }
  void setConfiguration(const AdConfiguration&) override {}
  std::unique_ptr<FullScreenAd> makeInterstitial(const std::string&, FullScreenAd::Listeners) override { return {}; }
  std::unique_ptr<FullScreenAd> makeRewarded(const std::string&, FullScreenAd::Listeners) override { return {}; }
  std::unique_ptr<BannerAd> makeBanner(const std::string&, BannerAd::Listeners) override { return {}; }
  ConsentForm& consentForm() override { return form; }

  SettableConsentForm form;
};

/// The whole game against a stand-in for the maker's server over TLS, on a data folder that outlasts one start, so
/// that a test can start the game a second time.
class ConsentGame {
 public:
  ConsentGame();
  ~ConsentGame();

  /// Starts the game afresh on the same data. Without a server the settings name none.
  void start(bool withServer = true);
  void stop() { game_.reset(); }

  /// Ticks, delivering answers, until the goal holds. False when it does not within the frames.
  bool tickUntil(const std::function<bool()>& goal, int frames = 600);
  /// Ticks that many frames, delivering answers as they come.
  void tickFor(int frames) {
    tickUntil([] { return false; }, frames);
  }
  /// The interpreter's popup element of a name, or null.
  static Node* element(const std::string& name);
  static bool showsPopup();
  /// Taps where a finger reaches the object.
  void tap(const Node& node);
  void tap(const std::string& elementPath);
  /// Presses the digits of an age on the stand-in's pad, as a child does.
  void enterAge(const std::string& age);
  /// A grown-up reads the stand-in's sum and presses the right answer. False when no answer is right.
  bool solveTask();
  /// Saves the screen under the sheets folder, when one is given.
  void shot(const std::string& name);
  /// Saves the screen once a popup that has just opened has come to rest in its place.
  void settledShot(const std::string& name) {
    tickFor(PopupEntrance::kTicks);
    shot(name);
  }

  HeadlessPlatform& machine() { return game_->machine; }
  HeadlessRunner& runner() { return game_->runner; }

  StandInRoutes routes;
  std::function<LoopbackServer::Reply(const LoopbackServer::Call&)> respond;
  LoopbackServer server;
  HeadlessOptions options;

 private:
  /// Ticks one frame, keeping a picture of it for the motion sheets.
  void tick();

  TemporaryFolder data_;
  std::unique_ptr<Headless<Application>> game_;
  MotionSheets motion_;
};

}  // namespace ladle
