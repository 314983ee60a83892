#include "localization/language_panel.h"

#include "display/runtime.h"
#include "platform/log.h"

namespace ladle {
namespace {

constexpr int kColumns = 7;
constexpr Point kFirstPlace{136, 126};
constexpr Point kSpacing{168, 166};
constexpr double kFadeStep = 0.5;  ///< of alpha, in a frame
constexpr int kNormal = 1, kUnderPointer = 2;

Point placeOf(int index) { return kFirstPlace + Point{index % kColumns * kSpacing.x, index / kColumns * kSpacing.y}; }

void showFlag(Clip& flag, std::string_view label) {
  if (flag.labelFrame(label) > 0) return flag.gotoAndStop(label);
  flag.gotoAndStop("gg");
  platform().log().note("!!!ERROR!!! [Localization.swc]:some flag movieclip is absent! ");
}

}  // namespace

LanguagePanel::LanguagePanel(Localization& engine, Node& picker)
    : Clip("localization/language_panel"), engine_(engine), picker_(picker) {
  setName("selectPopUp");
  setAlpha(0);
  int index = 0;
  for (const auto& language : engine.languages()) addLang(language, placeOf(index++));

  hooks().onTick([this] { update(); });
  hooks().on(*this, events::kPress, [this] { closing_ = true; });
  // These bring up dialogs, which the panel would cover.
  hooks().on(runtime(), events::kKey, [this] { remove(); });
  hooks().on(runtime(), events::kDeactivate, [this] { remove(); });
}

void LanguagePanel::addLang(const LocLanguage& language, Point place) {
  Clip& button = add(createSymbol("localization/LocBtnMc"));
  button.setName(language.iconLabel);
  button.setPosition(place);
  button.child("chosen").setVisible(&language == &engine_.language());
  showFlag(button.child("flag"), language.iconLabel);
  engine_.writeInArea(button.child<TextField>("txt"), language.longName, {.language = language.tag});

  Clip& pressArea = button.child("msk");
  pressArea.makeButton();
  // A card lights as the pointer travels onto it, not when it opens under a finger that has not moved: the tap that
  // opened the panel would leave a card there looking picked beside the language that is.
  hooks().on(pressArea, events::kMove, [&button] { button.gotoAndStop(kUnderPointer); });
  hooks().on(pressArea, events::kOut, [&button] { button.gotoAndStop(kNormal); });
  hooks().on(pressArea, events::kPress, [this, &language] {
    remove();
    engine_.pick(language);
  });
}

void LanguagePanel::update() {
  setAlpha(alpha() + (closing_ ? -kFadeStep : kFadeStep));
  if (alpha() <= 0 || !picker_ || !picker_->onStage()) remove();
}

}  // namespace ladle
