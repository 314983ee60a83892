/*
 * Shows the current language on a button and puts a panel on the stage when pressed. The reference
 * to that panel is the only open-or-closed state: it chooses the frame on each tick and bars a
 * second panel.
 */
#include "localization/mc_combo_box.h"

#include "display/runtime.h"
#include "localization/language_panel.h"

namespace ladle {
namespace {

constexpr int kClosed = 1, kOpen = 2;

}  // namespace

McComboBox::McComboBox(Localization& engine) : Button("localization/LocComboBoxMc"), engine_(engine) {
  setName("mcComboBox");
  redrawChosenLang(engine.language());
  hooks().on(*this, events::kPress, [this] { open(); });
  hooks().onTick([this] { gotoAndStop(selectPopUp_ ? kOpen : kClosed); });
}

void McComboBox::redrawChosenLang(const LocLanguage& language) {
  Clip& flag = child("flag");
  if (flag.labelFrame(language.iconLabel) > 0) flag.gotoAndStop(language.iconLabel);
  engine_.writeInArea(child<TextField>("txt"), inCase(language.longName, LetterCase::Up, language.tag));
}

void McComboBox::open() {
  if (!selectPopUp_) selectPopUp_ = stage().make<LanguagePanel>(engine_, *this);
}

}  // namespace ladle
