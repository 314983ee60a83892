#pragma once

#include <vector>

#include "localization/loc_language.h"

namespace ladle {

/// The saved language, else the device's, else the first. There must be at least one.
const LocLanguage& chooseLanguage(const std::vector<LocLanguage>& languages);
/// Saves the choice for the next start, and for every other engine.
void saveLanguage(const LocLanguage& language);

}  // namespace ladle
