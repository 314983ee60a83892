#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ladle {

enum class ContentRating { Unspecified, G, PG, T, MA };

/// Holds for every request from the moment it is set.
struct AdConfiguration {
  ContentRating maxContentRating = ContentRating::Unspecified;
  bool underAgeOfConsent = false;
  bool childDirected = false;
  std::vector<std::string> testDevices;
};

struct AdRequest {
  bool nonPersonalised = false;
};

/// An interstitial or a rewarded advert. It can be loaded again after each showing. Any listener may be empty.
class FullScreenAd {
 public:
  struct Listeners {
    std::function<void()> loaded;
    std::function<void(int code)> failedToShow;
    std::function<void()> shown;
    std::function<void(int amount, const std::string& type)> rewarded;
    std::function<void()> dismissed;
  };

  virtual ~FullScreenAd() = default;

  /// Throws `std::exception` when the request cannot be made. A load that fails later is not reported.
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

/// A strip centred at an edge of the screen. Destroying it takes it away.
class BannerAd {
 public:
  enum class Edge { Top, Bottom };

  struct Listeners {
    std::function<void(int width, int height)> loaded;  ///< in pixels
    std::function<void(int code)> failed;
    std::function<void()> opened;
    std::function<void()> closed;
  };

  virtual ~BannerAd() = default;

  virtual void load(const AdRequest& request) = 0;
  virtual void place(Edge edge) = 0;
  virtual void setVisible(bool visible) = 0;
};

/// In the ad network's own numbering.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

/// The ad network's consent form. It leaves the player's choices in the application defaults, under the IAB TCF keys.
class ConsentForm {
 public:
  struct Error {
    int id = 0;
    std::string message;
  };
  using Done = std::function<void(const std::optional<Error>&)>;

  virtual ~ConsentForm() = default;

  virtual void requestUpdate(bool underAgeOfConsent, Done done) = 0;
  virtual ConsentStatus status() const = 0;
  virtual bool isAvailable() const = 0;
  virtual void load(Done done) = 0;
  virtual void show(std::function<void()> dismissed) = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void initialise(std::function<void()> done) = 0;
  virtual bool supportsInterstitials() const = 0;
  virtual bool supportsRewarded() const = 0;

  virtual AdConfiguration configuration() const = 0;
  virtual void setConfiguration(const AdConfiguration& configuration) = 0;

  virtual std::unique_ptr<FullScreenAd> makeInterstitial(const std::string& unit, FullScreenAd::Listeners on) = 0;
  virtual std::unique_ptr<FullScreenAd> makeRewarded(const std::string& unit, FullScreenAd::Listeners on) = 0;
  /// Null where the network has no banners.
  virtual std::unique_ptr<BannerAd> makeBanner(const std::string& unit, BannerAd::Listeners on) = 0;

  virtual ConsentForm& consentForm() = 0;
};

}  // namespace ladle
