#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/native/ad_network.h"
#include "platform/native/stand_in_screens.h"

namespace ladle {

/// The ad network of the "stand-in" setting: local placeholder adverts and consent form, so that every advert path can
/// be played by hand and by tests. It fills every request while `fills` says so.
class StandInAdNetwork : public AdNetwork {
 public:
  StandInAdNetwork(std::shared_ptr<StandInScreens> screens, std::function<bool()> fills);
  ~StandInAdNetwork() override;

  void initialise(std::function<void()> done) override { done(); }
  bool supportsInterstitials() const override { return true; }
  bool supportsRewarded() const override { return true; }

  AdConfiguration configuration() const override { return configuration_; }
  void setConfiguration(const AdConfiguration& configuration) override { configuration_ = configuration; }

  std::unique_ptr<FullScreenAd> makeInterstitial(const std::string& unit, FullScreenAd::Listeners on) override;
  std::unique_ptr<FullScreenAd> makeRewarded(const std::string& unit, FullScreenAd::Listeners on) override;
  std::unique_ptr<BannerAd> makeBanner(const std::string&, BannerAd::Listeners) override { return nullptr; }

  ConsentForm& consentForm() override;

  /// Every request loaded so far, oldest first, with the configuration in force when it was made.
  struct Loaded {
    std::string unit;
    AdRequest request;
    AdConfiguration configuration;
  };
  const std::vector<Loaded>& requests() const { return requests_; }

 private:
  class Advert;
  class Form;

  std::shared_ptr<StandInScreens> screens_;
  std::function<bool()> fills_;
  AdConfiguration configuration_;
  std::vector<Loaded> requests_;
  std::unique_ptr<Form> consentForm_;
};

}  // namespace ladle
