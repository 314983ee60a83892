#pragma once

namespace ladle {

class Library;

/// Makes the symbol `localization/LanguagesComboBox_13` hold the picker of the document clip's engine.
void bindLocalization(Library& library);

}  // namespace ladle
