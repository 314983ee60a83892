#include "scenes/flow/step_host.h"

#include <array>

#include "ads/rate_box_example.h"
#include "display/library/library.h"
#include "display/runtime.h"
#include "framework/bus.h"
#include "platform/picture_codec.h"
#include "platform/save_dialog.h"
#include "scenes/flow/step_holder.h"
#include "scenes/flow/win_panel.h"
#include "shell/choices.h"
#include "shell/game_main.h"
#include "shell/music_controller.h"
#include "shell/shake_help.h"
#include "shell/tool.h"
#include "steps/main_steps.h"

namespace ladle {
namespace {

constexpr int kCheesecake = 4;  ///< the dish that is done after four cooking steps
constexpr int kIceCream = 8;    ///< the dish that is done after one
constexpr int kPictureQuality = 100;
constexpr int kEveryFrame = 0;  ///< what a child placed shows when reading ahead
constexpr std::array kHiddenInPicture{"btnReplay", "btnMore", "btnSave", "btnSound"};

struct BonusGame {
  std::string_view label;
  const char* entry;
};

constexpr std::array<BonusGame, 4> kBonusGames{{
    {"frame9", "bonus/Millory_main"},
    {"frame10", "bonus/gantrel_Main"},
    {"frame11", "bonus/roswind_Main"},
    {"frame12", "bonus/IceCream_Main"},
}};

constexpr int frameOf(int step) { return step + 1; }

/// The step that follows `step` when the player goes on: the ice cream is done after one cooking step.
int stepAfter(int step) {
  return step == steps::kCooking1 && choices().typeID == kIceCream ? steps::kDecoration : step + 1;
}

/// The cheesecake is done after four cooking steps: the last two pass at once.
bool passesAtOnce(int step) {
  return (step == steps::kCooking5 || step == steps::kCooking6) && choices().typeID == kCheesecake;
}

void playOnce(std::string_view sound) { MusicController::getInstance().play(sound, 1); }

}  // namespace

StepHost::StepHost(const Seed& seed) : Clip(seed) {
  using namespace steps;
  stop();
  at(frameOf(kTitle), [this] { enterTitle(); });
  at(frameOf(kMenu), [this] { enterMenu(); });
  at({frameOf(kCooking1), frameOf(kCooking2), frameOf(kDecoration)}, [this] { enterWithNext(); });
  at({frameOf(kCooking3), frameOf(kCooking4)}, [this] { enterWithWin(); });
  at({frameOf(kCooking5), frameOf(kCooking6)}, [this] { enterLateCooking(); });
  at(frameOf(kEating), [this] { enterEating(); });
  for (const BonusGame& game : kBonusGames) at(labelFrame(game.label), [this, &game] { enterBonusGame(game.entry); });
}

void StepHost::setSouce(int step) {
  souce_ = step;
  readAheadAfter(step);
}

void StepHost::readAheadAfter(int step) {
  // After the meal the menu comes back; what it was read from may have made room for the dish meanwhile.
  if (step >= steps::kEating) return readAhead(frameOf(steps::kMenu), "stepMC", 1);
  // On the menu the dish is still to be chosen: every dish's first step is read.
  if (step == steps::kMenu) return readAhead(frameOf(steps::kCooking1), "stepMC", kEveryFrame);
  int next = stepAfter(step);
  while (passesAtOnce(next)) next = stepAfter(next);
  readAhead(frameOf(next), "stepMC", next >= steps::kCooking1 ? StepHolder::frameFor(next) : 1);
}

void StepHost::enterTitle() {
  readAheadAfter(currentFrame() - 1);
  gameMain().readyGame();
  gameMain().raiseCountPlay();
  offerRating();
  souce_ = steps::kMenu;
}

void StepHost::offerRating() {
  RateBoxExample* prompt = gameMain().rateBox();
  Clip* button = find("rateus_btn");
  // Without a rating prompt the button could only be pressed in vain.
  if (!prompt) {
    if (button) button->setVisible(false);
    return;
  }
  if (prompt->areRatingConditionsMet() && !prompt->didRateCurrentVersion()) prompt->showRatingDialog();
  prompt->incrementEventCounter();
  if (button) button->setVisible(gameMain().countPlay() > 1 && !prompt->didRateCurrentVersion());
}

void StepHost::enterMenu() {
  if (bonusGame_) bonusGame_->remove();
  souce_ = steps::kMenu;
  enterWithNext();
}

void StepHost::enterWithNext() {
  readAheadAfter(currentFrame() - 1);
  Clip& next = child("nextBtn");
  next.setVisible(false);
  hooks().on(next, events::kClick, [this] { onNext(); });
  gameMain().armMoreGames(child("btnMore"));
}

void StepHost::enterWithWin() {
  readAheadAfter(currentFrame() - 1);
  auto& panel = child<WinPanel>("win");
  panel.close();
  hooks().on(panel, events::kPress, [this](Event& event) { onWinDown(event); });
  gameMain().armMoreGames(child("btnMore"));
}

void StepHost::enterLateCooking() {
  enterWithWin();
  if (passesAtOnce(currentFrame() - 1)) distory();
}

void StepHost::enterEating() {
  readAheadAfter(currentFrame() - 1);
  playOnce("Xiao");
  for (const char* name : {"btnSave", "btnReplay"}) hooks().on(child(name), events::kOver, [] { playOnce("Do"); });
  hooks().on(child("btnSave"), events::kClick, [this] { savePicture(); });
  hooks().on(child("btnReplay"), events::kClick, [this] {
    tearDownStep();
    choices().resetForReplay();
    goToStep(steps::kMenu);
  });
  hooks().on(child("btnRestart"), events::kPress, [this] {
    tearDownStep();
    goToStep(steps::kDecoration);
  });
  gameMain().armMoreGames(child("btnMore"));
}

void StepHost::openBonusGame(std::string_view label) {
  for (const BonusGame& game : kBonusGames) {
    if (game.label != label || !library().has(game.entry)) continue;
    gameMain().gotoAndStop("game9");
    gotoAndStop(label);
  }
}

void StepHost::enterBonusGame(const char* symbol) {
  bonusGame_ = add(createSymbol(symbol), 0);  // beneath the sound toggle
  dynamic_cast<BonusStart&>(*bonusGame_).startGame();
}

void StepHost::showNext() { arrival_.show({find("nextBtn")}); }

// The step shown, which a scene that skips steps may have told the counter to pass already.
void StepHost::showWin() { child<WinPanel>("win").open(currentFrame() - 1); }

void StepHost::showMealEndButtons() { arrival_.show({&child("btnReplay"), &child("btnRestart")}); }

void StepHost::onNext() {
  distory();
  playOnce("Do");
}

void StepHost::onWinDown(const Event& event) {
  if (event.target->name() != "nextBtn") return;
  if (souce_ == steps::kCooking3) gameMain().adverts().interstitial();
  playOnce("finish");
  child<WinPanel>("win").close();
  distory();
}

void StepHost::distory() {
  tearDownStep();
  goToStep(stepAfter(souce_));
}

void StepHost::tearDownStep() {
  if (auto* shown = find<TornDown>("stepMC")) shown->distory();
  Tool::stopAlls(*this);
  ShakeHelp::getInstance().stop();
}

void StepHost::goToStep(int step) {
  souce_ = step;
  API::eventListener().send(GameType::NEXT_GAME, step);
}

void StepHost::savePicture() {
  // Each button comes back as it was: Replay, saved before the meal is over, must not appear early.
  std::array<bool, kHiddenInPicture.size()> shown{};
  for (std::size_t i = 0; i < kHiddenInPicture.size(); ++i) {
    Clip& button = child(kHiddenInPicture[i]);
    shown[i] = button.visible();
    button.setVisible(false);
  }
  const Picture picture = runtime().snapshot();
  for (std::size_t i = 0; i < kHiddenInPicture.size(); ++i) child(kHiddenInPicture[i]).setVisible(shown[i]);
  platform().saveDialog().save("traceImg.jpg", encodeJpeg(picture, kPictureQuality));
}

}  // namespace ladle
