/*
 * Turns requests on a game's bus into steps shown on the holder clip. `setGameDate` must come
 * first, as it names the bus and the store and hooks the events. Each `NEXT_GAME` then runs
 * `request`, which settles the number, lets `show` move the holder and start the step, and ends in
 * `countAndSave`. Events arrive at once, so a step can start a second request inside the first;
 * `requests_` tells the outer one that it was overtaken.
 */
#include "framework/game_main_controller.h"

#include <algorithm>
#include <utility>

#include "display/runtime.h"
#include "display/turn.h"
#include "framework/bus.h"
#include "platform/log.h"
#include "platform/stores.h"

namespace ladle {
namespace {

using Saving = StepRules::Saving;

constexpr std::string_view kLevelKey = "level";
constexpr int kAdvertStep = 7;
constexpr int kLastResumableStep = 8;

}  // namespace

// Without fittings the reference goes to the controller's own `noFittings_`, whose methods do
// nothing, so no call needs a null check.
GameMainController::GameMainController(StepRules rules, StepFittings* fittings)
    : rules_(rules), fittings_(fittings ? *fittings : noFittings_) {}

void GameMainController::setGameDate(Clip& main, int gameSteps, std::string_view gameName,
                                     const IStepFactory& stepFactory) {
  main_ = main;
  totalSteps_ = gameSteps;
  gameName_ = gameName;
  stepFactory_ = &stepFactory;
  main.stop();

  bus().add(GameType::NEXT_GAME, hooks_, [this](const BusEvent& event) { request(event.data); });
  bus().add(GameType::MORE_GAME, hooks_, [this](const BusEvent&) { fittings_.moreGames(); });
  bus().add(GameType::MENU_CHANGE, hooks_, [this](const BusEvent&) { fittings_.showMenu(); });
  bus().add(GameType::PROGRESS_STEP, hooks_, [this](const BusEvent&) { fittings_.addProgress(); });
  if (rules_.saving == Saving::Current) {
    bus().add(GameType::LOAD_LAST_GAME, hooks_,
              [this](const BusEvent&) { bus().send(GameType::NEXT_GAME, resumedStep()); });
  }
}

void GameMainController::skip() {
  if (stepNow_) stepNow_->dispose();
  // `counter_` already names the step to come: with step 3 of 9 on show it is 4.
  bus().send(GameType::NEXT_GAME, counter_);
}

void GameMainController::request(std::optional<int> step) {
  if (!main_) return;
  ++requests_;
  counter_ = step.value_or(counter_);
  if (counter_ == kClose) return close();
  if (rules_.saving == Saving::Following) {
    if (counter_ == kStartOnly) {
      // Set before `show`, so that a request without a number, even one made during it, resumes
      // from the saved level.
      counter_ = kResume;
      show(0);
      return;
    }
    if (counter_ == kResume) counter_ = resumedStep();
  }
  fittings_.resetProgress();
  // Past the finale the game starts over: with 9 steps, 10 becomes 1.
  if (counter_ > totalSteps_) counter_ = 1;
  if (!show(counter_)) return;
  if (counter_ == kAdvertStep) fittings_.calling();
  countAndSave();
}

/// False when the frame's script or the step itself asked for another step, which has then taken this one's place.
bool GameMainController::show(int step) {
  const long request = requests_;
  fittings_.hideMenu();
  main_->gotoAndStop(step + 1);
  // The frame's script has already asked for something else, and going on would start this step
  // over the answer.
  if (request != requests_) return false;

  const std::shared_ptr<IGameStep> next = stepFactory_->getClassNameByStep(step);
  if (!next) {
    platform().log().warn("the step is error, stepId:" + std::to_string(step));
    return false;
  }
  if (next->singleTotalStep() > 0) fittings_.setProgressTotal(next->singleTotalStep());
  turn::bury(std::exchange(stepNow_, next));  // the old step may be the one that asked
  // `next` keeps the step alive through `play`, even if a request made there replaces `stepNow_`.
  next->play(*main_);
  restartOverlay();
  // The next step's screen is read while the child plays this one, so that going on does not wait for it.
  if (step < totalSteps_) main_->readAhead(step + 2, "stepMC", 1);
  return request == requests_;
}

void GameMainController::close() {
  if (stepNow_) stepNow_->dispose();
  fittings_.hideMenu();
  main_->gotoAndStop(rules_.closingFrame > 0 ? rules_.closingFrame : main_->totalFrames());
}

void GameMainController::countAndSave() {
  // Steps 0 and 1 are not written, so opening a game does not wipe a saved level; the finale is
  // saved as 1.
  if (rules_.saving == Saving::Current && counter_ > 1) {
    if (counter_ == totalSteps_) counter_ = 1;
    store().setNumber(kLevelKey, counter_);
    store().save();
  }
  ++counter_;
  if (rules_.saving == Saving::Following) store().setNumber(kLevelKey, counter_);
}

int GameMainController::resumedStep() const {
  const auto level = store().number(kLevelKey);
  if (level <= 0) return 1;
  // The stored number is one past the step shown: 5 resumes at 4 and 9 at 8, but 10 would give 9,
  // beyond the last resumable step, and so starts at 1.
  if (rules_.saving == Saving::Following) return level - 1 > kLastResumableStep ? 1 : static_cast<int>(level - 1);
  return level > totalSteps_ ? 1 : static_cast<int>(level);
}

void GameMainController::restartOverlay() {
  if (Clip* overlay = main_ ? main_->find("osv") : nullptr) overlay->gotoAndPlay(1);
}

BusEventListener& GameMainController::bus() const { return API::eventListener(gameName_); }

Store& GameMainController::store() const { return platform().stores().open(gameName_); }

}  // namespace ladle
