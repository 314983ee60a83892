/*
 * Shows placeholder adverts, consent forms and rate dialogs as clips on the stage, and reports
 * what the player did through callbacks. Each show method places its screen with placeOnTop, then
 * hands closeOn the buttons and the callback. The screen is removed before the callback runs.
 */
#include "ads/stand_in_screens_on_stage.h"

#include <memory>
#include <utility>

#include "display/clip.h"
#include "display/runtime.h"
#include "display/text/text_field.h"

namespace ladle {
namespace {

/// Puts a placeholder on top of the stage, where it stays while the game adds things under it.
Clip& placeOnTop(const char* symbol, std::string_view name) {
  Clip& screen = stage().add(createSymbol(symbol));
  screen.setName(name);
  Ref<Clip> kept = screen;
  // The game can add clips above the screen at any time, so its place is checked on every tick.
  // Among 5 children the top one has depth 4, and 4 + 1 equals 5, so it stays; at depth 3 it is
  // raised.
  screen.hooks().onTick([kept] {
    if (kept && kept->parent() && kept->depth() + 1 != static_cast<int>(kept->parent()->children().size())) {
      kept->raise();
    }
  });
  return screen;
}

/// Closes the screen when one of its buttons is pressed, and then says which.
template <class Choice>
void closeOn(Clip& screen, std::initializer_list<std::pair<const char*, Choice>> buttons,
             std::function<void(Choice)> chosen) {
  // The buttons share this one function. The first press takes it out, so a later press on the
  // same button or another finds it empty and reports nothing.
  auto once = std::make_shared<std::function<void(Choice)>>(std::move(chosen));
  for (const auto& [button, choice] : buttons) {
    Ref<Clip> kept = screen;
    screen.hooks().on(screen.child(button), events::kPress, [kept, once, choice] {
      if (kept) kept->remove();
      if (auto call = std::exchange(*once, {})) call(choice);
    });
  }
}

}  // namespace

void StandInScreensOnStage::showAdvert(bool rewarded, std::function<void()> earned, std::function<void()> closed) {
  Clip& screen = placeOnTop(rewarded ? kRewarded : kInterstitial, "standInAdvert");
  // The reward hangs on the clip's last frame, not on the close button, which reports only that
  // the advert was closed.
  if (rewarded) screen.at(screen.totalFrames(), [earned = std::move(earned)] { earned(); });
  closeOn<int>(screen, {{"closeBtn", 0}}, [closed = std::move(closed)](int) { closed(); });
}

void StandInScreensOnStage::showConsentForm(std::function<void()> closed) {
  Clip& screen = placeOnTop(kConsentForm, "standInConsent");
  closeOn<int>(screen, {{"okBtn", 0}}, [closed = std::move(closed)](int) { closed(); });
}

void StandInScreensOnStage::showRateDialog(const RateDialog& dialog, std::function<void(RateChoice)> chosen) {
  Clip& screen = placeOnTop(kRateDialog, "standInRate");
  // The texts are held by address, which is enough because they are used only within this call,
  // while dialog still exists.
  const std::pair<const char*, const std::string*> texts[] = {{"title", &dialog.title},
                                                              {"message", &dialog.message},
                                                              {"rateBtn.label", &dialog.rateLabel},
                                                              {"laterBtn.label", &dialog.laterLabel},
                                                              {"neverBtn.label", &dialog.neverLabel}};
  for (const auto& [field, text] : texts) screen.child<TextField>(field).setText(*text);
  closeOn<RateChoice>(screen,
                      {{"rateBtn", RateChoice::Rate}, {"laterBtn", RateChoice::Later}, {"neverBtn", RateChoice::Never}},
                      std::move(chosen));
}

}  // namespace ladle
