/*
 * Counts launches and events against the thresholds of `setUp` and passes the outcome of the rate
 * dialog to the listener.
 */
#include "platform/native/stand_in_rating.h"

namespace ladle {

void StandInRating::setUp(const Setup& setup, std::function<void(Event)> listener) {
  setup_ = setup;
  listener_ = std::move(listener);
}

bool StandInRating::conditionsMet() const {
  // With thresholds of 3 launches and 2 events, 3 and 2 are enough, 5 and 1 are not. A refusal for
  // good outlasts `reset`.
  return !declinedForGood_ && launches_ >= setup_.launchesUntilPrompt && events_ >= setup_.eventsUntilPrompt;
}

void StandInRating::showRateDialog() {
  const StandInScreens::RateDialog dialog{setup_.title, setup_.message, setup_.rateLabel, setup_.laterLabel,
                                          setup_.neverLabel};
  screens_->showRateDialog(dialog, [this](StandInScreens::RateChoice choice) {
    using Choice = StandInScreens::RateChoice;
    if (choice == Choice::Never) declinedForGood_ = true;
    // Later asks for the events afresh but keeps the launches.
    if (choice == Choice::Later) events_ = 0;
    tell(choice == Choice::Rate ? Event::Rate : choice == Choice::Later ? Event::Later : Event::Never);
  });
  tell(Event::DialogShown);
}

}  // namespace ladle
