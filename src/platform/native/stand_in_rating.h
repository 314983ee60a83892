#pragma once

#include <memory>

#include "platform/native/rating_service.h"
#include "platform/native/stand_in_screens.h"

namespace ladle {

/// The rating service of the "stand-in" setting: it counts as a store's service does, offers no in-app review and
/// shows a placeholder of the classic rate dialog. Nothing is sent anywhere.
class StandInRating : public RatingService {
 public:
  explicit StandInRating(std::shared_ptr<StandInScreens> screens) : screens_(std::move(screens)) {}

  InstallerStore installerStore() const override { return InstallerStore::Unnamed; }
  void setUp(const Setup& setup, std::function<void(Event)> listener) override;
  void setAutoPrompt(bool) override {}

  void countLaunch() override { ++launches_; }
  void countSignificantEvent() override { ++events_; }
  bool conditionsMet() const override;
  void reset() override { launches_ = events_ = 0; }

  void showRateDialog() override;
  void openStorePage() override {}
  bool supportsInAppReview() const override { return false; }
  void requestInAppReview() override {}

 private:
  void tell(Event event) const {
    if (listener_) listener_(event);
  }

  std::shared_ptr<StandInScreens> screens_;
  Setup setup_;
  std::function<void(Event)> listener_;
  int launches_ = 0;
  int events_ = 0;
  bool declinedForGood_ = false;
};

}  // namespace ladle
