#pragma once

#include "display/button.h"
#include "localization/localization.h"

namespace ladle {

/// The language picker: a button with the current flag and name, which opens a `LanguagePanel`.
class McComboBox : public Button {
 public:
  explicit McComboBox(Localization& engine);

  void redrawChosenLang(const LocLanguage& language);

 private:
  void open();

  Localization& engine_;
  Ref<Clip> selectPopUp_;
};

}  // namespace ladle
