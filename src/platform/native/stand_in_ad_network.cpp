/*
 * Plays the part of an ad network with local screens. An advert goes from loaded to shown and back
 * to unloaded, reporting each step to its listeners, while the network keeps the list of requests
 * and the configuration that all adverts share. Adverts hold a reference to the network, so it
 * must outlive them.
 */
#include "platform/native/stand_in_ad_network.h"

#include <utility>

namespace ladle {

class StandInAdNetwork::Advert : public FullScreenAd {
 public:
  Advert(StandInAdNetwork& network, std::string unit, bool rewarded, Listeners on)
      : network_(network), unit_(std::move(unit)), rewarded_(rewarded), on_(std::move(on)) {}

  void load(const AdRequest& request) override {
    // Noted before the early return, so requests that are not filled, or that find an advert
    // already loaded, are listed too.
    network_.requests_.push_back({unit_, request, network_.configuration_});
    if (loaded_ || !network_.fills_()) return;
    loaded_ = true;
    if (on_.loaded) on_.loaded();
  }

  bool isLoaded() const override { return loaded_; }

  void show() override {
    if (!loaded_) {
      if (on_.failedToShow) on_.failedToShow(kNotLoaded);
      return;
    }
    // One load pays for one showing: a second `show` without a new `load` ends in `failedToShow`.
    loaded_ = false;
    // Told first, so that whatever the game lays over itself for the advert lies under the advert's screen.
    if (on_.shown) on_.shown();
    // The screen may call back after the advert is destroyed. The callbacks share ownership of
    // this flag, which the destructor turns false, and read it before they touch any member.
    const auto alive = alive_;
    network_.screens_->showAdvert(
        rewarded_,
        [this, alive] {
          if (*alive && on_.rewarded) on_.rewarded(kRewardAmount, kRewardType);
        },
        [this, alive] {
          if (*alive && on_.dismissed) on_.dismissed();
        });
  }

  ~Advert() override { *alive_ = false; }

 private:
  static constexpr int kNotLoaded = 4;  ///< the code a network gives when nothing is ready to show
  static constexpr int kRewardAmount = 1;
  static constexpr const char* kRewardType = "unlock";

  StandInAdNetwork& network_;
  std::string unit_;
  bool rewarded_;
  Listeners on_;
  bool loaded_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Asks once a run: until it has been closed, consent is required.
class StandInAdNetwork::Form : public ConsentForm {
 public:
  explicit Form(std::shared_ptr<StandInScreens> screens) : screens_(std::move(screens)) {}

  void requestUpdate(bool, Done done) override {
    // Only the first update changes the status, so consent once obtained is not asked for again by
    // a later one.
    if (status_ == ConsentStatus::Unknown) status_ = ConsentStatus::Required;
    done(std::nullopt);
  }
  ConsentStatus status() const override { return status_; }
  bool isAvailable() const override { return true; }
  void load(Done done) override { done(std::nullopt); }
  void show(std::function<void()> dismissed) override {
    screens_->showConsentForm([this, dismissed = std::move(dismissed)] {
      status_ = ConsentStatus::Obtained;
      if (dismissed) dismissed();
    });
  }

 private:
  std::shared_ptr<StandInScreens> screens_;
  ConsentStatus status_ = ConsentStatus::Unknown;
};

StandInAdNetwork::StandInAdNetwork(std::shared_ptr<StandInScreens> screens, std::function<bool()> fills)
    : screens_(screens), fills_(std::move(fills)), consentForm_(std::make_unique<Form>(std::move(screens))) {}

// Defined here because destroying the `unique_ptr` needs the complete `Form`.
StandInAdNetwork::~StandInAdNetwork() = default;

ConsentForm& StandInAdNetwork::consentForm() { return *consentForm_; }

std::unique_ptr<FullScreenAd> StandInAdNetwork::makeInterstitial(const std::string& unit, FullScreenAd::Listeners on) {
  return std::make_unique<Advert>(*this, unit, false, std::move(on));
}

std::unique_ptr<FullScreenAd> StandInAdNetwork::makeRewarded(const std::string& unit, FullScreenAd::Listeners on) {
  return std::make_unique<Advert>(*this, unit, true, std::move(on));
}

}  // namespace ladle
