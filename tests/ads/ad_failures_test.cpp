/*
 * Runs the whole game on an ad network whose adverts can be told to fail, to check that a failed
 * advert neither pays out nor leaves the game blocked. `install` puts the network into the
 * machine, the fixture plays the start-up through to the title, and each test sets `failures`
 * before asking for an advert. The network answers a load or a showing within the call itself, so
 * only the overlay needs ticks.
 */
#include <memory>

#include "ads/ad_mob_as_v3.h"
#include "app/application.h"
#include "platform/native_services.h"
#include "shell/game_main.h"
#include "support/on_display.h"

namespace ladle {
namespace {

constexpr int kTicksToTitle = 8 * kFramesPerSecond;

/// An ad network that fills every request at once and whose adverts fail to show while `failures` lasts. An advert
/// that fails to show is spent, as on a device.
class FlakyNetwork : public AdNetwork {
 public:
  class Advert : public FullScreenAd {
   public:
    Advert(FlakyNetwork& network, Listeners on) : network_(network), on_(std::move(on)) {}
    void load(const AdRequest&) override {
      ++network_.loads;
      // Set before the listener is told, so that one asking `isLoaded` from the callback gets
      // true.
      loaded_ = true;
      if (on_.loaded) on_.loaded();
    }
    bool isLoaded() const override { return loaded_; }
    void show() override {
      loaded_ = false;
      if (network_.failures > 0) {
        --network_.failures;
        return on_.failedToShow(1);
      }
      // A showing runs from start to end inside this one call. `rewarded` may be empty, while
      // `shown` and `dismissed` are called without a test and have to be set.
      on_.shown();
      if (on_.rewarded) on_.rewarded(1, "coin");
      on_.dismissed();
    }

   private:
    FlakyNetwork& network_;
    Listeners on_;
    bool loaded_ = false;
  };

  void initialise(std::function<void()> done) override { done(); }
  bool supportsInterstitials() const override { return true; }
  bool supportsRewarded() const override { return true; }
  AdConfiguration configuration() const override { return {}; }
  void setConfiguration(const AdConfiguration&) override {}
  std::unique_ptr<FullScreenAd> makeInterstitial(const std::string&, FullScreenAd::Listeners on) override {
    return std::make_unique<Advert>(*this, std::move(on));
  }
  std::unique_ptr<FullScreenAd> makeRewarded(const std::string&, FullScreenAd::Listeners on) override {
    return std::make_unique<Advert>(*this, std::move(on));
  }
  std::unique_ptr<BannerAd> makeBanner(const std::string&, BannerAd::Listeners) override { return nullptr; }
  ConsentForm& consentForm() override { throw std::logic_error("not used"); }

  int failures = 0;
  int loads = 0;
};

/// The game on a device whose ad network is the flaky one.
struct OnFlakyNetwork : Application {
  // Static and called from the base's initialiser, since the network has to be in the machine
  // before `Application` is built on it.
  static HeadlessPlatform& install(HeadlessPlatform& machine) {
    machine.native().adNetwork = std::make_shared<FlakyNetwork>();
    return machine;
  }
  explicit OnFlakyNetwork(HeadlessPlatform& machine) : Application(install(machine)) {}
};

struct AdFailures : testing::Test, Headless<OnFlakyNetwork> {
  void SetUp() override { runner.tick(kTicksToTitle); }
  FlakyNetwork& network() { return static_cast<FlakyNetwork&>(*machine.native().adNetwork); }
};

TEST_F(AdFailures, ARewardedAdvertThatFailsToShowIsReplacedSoLaterOnesStillUnlock) {
  network().failures = 1;
  int earned = 0;
  gameMain().adverts().rewarded([&] { ++earned; });
  EXPECT_EQ(earned, 0);
  EXPECT_FALSE(gameMain().preloaderActive());
  EXPECT_TRUE(machine.log().contains("[AdMob] ERROR receiving Reward Ad, error code: '1'"));

  // The failed advert is spent and `failures` is back at 0, so this reward can come only from an
  // advert loaded after the failure.
  gameMain().adverts().rewarded([&] { ++earned; });
  EXPECT_EQ(earned, 1);
}

TEST_F(AdFailures, AnInterstitialThatFailsToShowEndsTheBreakAndTakesTheOverlayAway) {
  network().failures = 1;
  int followUps = 0;
  gameMain().adverts().interstitial([&] { ++followUps; });
  // Three seconds take the break past its overlay to the point where the advert is shown and
  // fails.
  runner.tick(3 * kFramesPerSecond);
  EXPECT_EQ(followUps, 1);
  EXPECT_EQ(stage().find("loadingMessageAd"), nullptr);
  EXPECT_FALSE(gameMain().preloaderActive());
}

}  // namespace
}  // namespace ladle
