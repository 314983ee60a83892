/*
 * Ties a text engine to its picker and to the other engines. A pick is saved first and then
 * announced on the runtime, where each engine answers by choosing its language afresh.
 */
#include "localization/localization.h"

#include "display/runtime.h"
#include "localization/language_choice.h"
#include "localization/mc_combo_box.h"
#include "platform/log.h"

namespace ladle {
namespace {

/// Sent on the runtime, once the pick is saved.
constexpr std::string_view kLanguagePicked = "languagePicked";

}  // namespace

Localization::Localization(std::vector<LocLanguage> languages) : TextEngine(std::move(languages)) {
  platform().log().note("[Localization v1.73]");
  hooks_.on(runtime(), kLanguagePicked, [this] { loadCookiesOrUseOSlangOrSetDefault(); });
}

Owned<Clip> Localization::mcComboBox() {
  if (picker_) picker_->remove();
  redrawTextFieldsText();
  auto picker = create<McComboBox>(*this);
  picker_ = *picker;
  return picker;
}

void Localization::pick(const LocLanguage& language) {
  saveLanguage(language);
  runtime().dispatchEvent(kLanguagePicked);
}

// During TextEngine's constructor its own empty version runs instead, so picker_ is not read
// before it exists.
void Localization::languageChanged() {
  if (picker_) picker_->redrawChosenLang(language());
}

}  // namespace ladle
