#pragma once

#include <functional>
#include <string>

namespace ladle {

enum class InstallerStore { Unnamed, AppStore, GooglePlay, Amazon, Other };

/// The application store's rating: it counts launches and events, and has a classic dialog and perhaps an in-app
/// review.
class RatingService {
 public:
  enum class Way { Android, Ios };
  enum class Event { Rate, Later, Never, DialogShown, ReviewCompleted };

  struct Setup {
    std::string applicationId;  ///< empty: the service finds it out
    Way way = Way::Android;
    int launchesUntilPrompt = 0;
    int daysUntilPrompt = 0;
    int daysBeforeReminding = 0;
    int eventsUntilPrompt = 0;
    std::string title;
    std::string message;
    std::string rateLabel;
    std::string laterLabel;
    std::string neverLabel;
  };

  virtual ~RatingService() = default;

  virtual InstallerStore installerStore() const = 0;
  virtual void setUp(const Setup& setup, std::function<void(Event)> listener) = 0;
  virtual void setAutoPrompt(bool on) = 0;

  virtual void countLaunch() = 0;
  virtual void countSignificantEvent() = 0;
  virtual bool conditionsMet() const = 0;
  virtual void reset() = 0;

  virtual void showRateDialog() = 0;
  virtual void openStorePage() = 0;
  virtual bool supportsInAppReview() const = 0;
  virtual void requestInAppReview() = 0;
};

}  // namespace ladle
