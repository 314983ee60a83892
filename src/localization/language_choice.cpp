/*
 * Picks the starting language from the saved choice or the device, and stores a new choice as a
 * code with its flag.
 */
#include "localization/language_choice.h"

#include "display/runtime.h"
#include "display/text/unicode.h"
#include "platform/device.h"
#include "platform/stores.h"

namespace ladle {
namespace {

constexpr std::string_view kCodeKey = "loc";
/// The flag label, which decides between languages that share the saved code.
constexpr std::string_view kFlagKey = "flag";

Store& store() { return platform().stores().open("localization"); }

}  // namespace

const LocLanguage& chooseLanguage(const std::vector<LocLanguage>& languages) {
  const std::string saved = store().text(kCodeKey);
  // Only the first two letters count: "pt-BR" becomes "PT", the form in which shortCode must be
  // written to match.
  const std::string code = upperCase((saved.empty() ? platform().device().info().language : saved).substr(0, 2));
  const std::string flag = saved.empty() ? "" : store().text(kFlagKey);

  const LocLanguage* chosen = &languages.front();
  for (const auto& language : languages) {
    if (language.shortCode != code) continue;
    if (language.iconLabel == flag) return language;
    // Right code but another flag: held while the search goes on, so without an exact match the
    // last such language wins.
    chosen = &language;
  }
  return *chosen;
}

void saveLanguage(const LocLanguage& language) {
  store().setText(kCodeKey, language.shortCode);
  store().setText(kFlagKey, language.iconLabel);
  store().save();
}

}  // namespace ladle
