#pragma once

#include "display/clip.h"
#include "scenes/flow/button_arrival.h"
#include "scenes/flow/scene_host.h"

namespace ladle {

/// Sequences the main game. Frame n + 1 shows step n as the child `stepMC`; the host counts the steps, asks the
/// controller for each, and carries the buttons that all scenes share.
class StepHost : public Clip, public SceneHost {
 public:
  explicit StepHost(const Seed& seed);

  /// The step counter.
  int souce() const { return souce_; }

  void showNext() override;
  void showWin() override;
  void showMealEndButtons() override;
  void onNext() override;
  void distory() override;
  /// A scene that skips steps says which one it now stands for; the step after it is read ahead.
  void setSouce(int step) override;
  void openBonusGame(std::string_view label) override;

 private:
  void enterTitle();
  void offerRating();
  void enterMenu();
  void enterWithNext();
  void enterWithWin();
  void enterLateCooking();
  void enterEating();
  void enterBonusGame(const char* symbol);
  /// Has the screen of the step that follows `step` read while this one plays.
  void readAheadAfter(int step);

  void onWinDown(const Event& event);
  void tearDownStep();
  void goToStep(int step);
  void savePicture();

  int souce_ = 1;
  Ref<Clip> bonusGame_;
  ButtonArrival arrival_{watch()};
};

}  // namespace ladle
